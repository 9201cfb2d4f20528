/*
 * Turns a bundle's JSON object into a LevelDescription and rejects it at the first rule it breaks,
 * so that the code that builds the board need not check again.
 */
#include "layouts/level_description.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/skeleton_record.h"

namespace kestrum {
namespace {

// These limits hold for both sides of the board, in board units.
constexpr float kMinBoardSide = 100;
constexpr float kMaxBoardSide = 10'000;

}  // namespace

LevelDescription LevelDescription::Parse(const AssetBundle& bundle, const JsonField& object) {
  LevelDescription level{.title = object["title"].Text(),
                         .isPlus = object["isPlus"].Flag(),
                         .boardSize = object["board"].Pair(kMinBoardSide, kMaxBoardSide),
                         .skeleton = bundle.GetSkeleton(object["skeleton"])};
  if (!level.skeleton->FindAnimation(kAnimation)) {
    object["skeleton"].Reject(fmt::format("lacks the animation \"{}\"", kAnimation));
  }
  for (const JsonField& picture : object["backdrop"].Items(0, kMaxPieces)) {
    level.backdrop.push_back(ReadPlacedSprite(picture, bundle));
  }

  const Rect board = Rect::Around(Vec2(0), level.boardSize);
  // Shared by all the layers, so a sprite may not come back in a later layer either.
  std::set<SpritePtr> used;
  for (const JsonField& layer : object["layers"].Items(1, kMaxPieces)) {
    auto& pieces = level.layers.emplace_back();
    for (const JsonField& record : layer.Items(1, kMaxPieces)) {
      const PlacedSprite& piece = pieces.emplace_back(ReadPlacedSprite(record, bundle));
      const std::string& name = piece.sprite->name;
      if (!used.insert(piece.sprite).second) layer.Reject(fmt::format("repeat \"{}\"", name));
      // Only the centre has to lie on the board; a piece may reach over the edge.
      if (!board.Contains(piece.center))
        layer.Reject(fmt::format("put \"{}\" off the board", name));
      // Items limits each layer by itself, while this limits their sum: piece 2001 is rejected in
      // whichever layer it stands.
      if (used.size() > kMaxPieces) layer.Reject(fmt::format("hold over {} pieces", kMaxPieces));
    }
  }
  return level;
}

}  // namespace kestrum
