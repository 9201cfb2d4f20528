#include "pack/level_art.h"

#include <fmt/format.h>

#include "engine/assets/asset_bundle.h"

namespace kestrum {
namespace {

// Leaves room for the gaps that packing makes.
constexpr size_t kPixelBudget = AssetBundle::kMaxPixels * 6 / 10;
constexpr float kDensities[] = {1, 0.75f, 0.5f, 0.25f, 0.125f, 0.05f};

Vec2 FromCenter(Vec2 fromTopLeft) { return (fromTopLeft - kBoardSize / 2.0f) * Vec2(1, -1); }

class Cutter {
 public:
  Cutter(const SvgDocument& source, const Picture& parts, float pixelsPerUnit)
      : document(source),
        picture(parts),
        density(pixelsPerUnit),
        painter(source),
        canvas(glm::round(kBoardSize * density)) {}

  // Nothing when the sprites outgrow the budget.
  std::optional<LevelArt> Cut() {
    for (const Picture::Bone& bone : picture.bones) {
      art.pivots.push_back(bone.pivot ? FromCenter(*bone.pivot) : Vec2(0));
    }
    canvas.Fill(kPaper);
    CutSlices("backdrop", picture.backdrop, 0);
    art.backdrop = art.slots;
    for (const auto& layer : picture.layers) {
      art.layers.emplace_back();
      for (const Picture::Piece& piece : layer) {
        CutPiece(piece);
        if (pixels > kPixelBudget) return std::nullopt;
      }
    }
    return std::move(art);
  }

 private:
  void CutPiece(const Picture::Piece& piece) {
    const auto whole = CutSprite(piece.id, {{piece.id}, piece.bone});
    if (!whole) {
      document.Reject(picture.bones[piece.bone].element,
                      "draws nothing on the board; give it a visible shape, or remove it");
    }
    art.layers.back().push_back(*whole);
    SetDefaultPivot(*whole);
    if (piece.slices.empty()) art.slots.push_back(*whole);
    CutSlices(piece.id, piece.slices, piece.bone);
  }

  void CutSlices(const std::string& owner, const std::vector<Picture::Slice>& slices, int ownBone) {
    for (const Picture::Slice& slice : slices) {
      if (pixels > kPixelBudget) return;
      // No id holds a #, and no two slots have the same number.
      const auto placed = CutSprite(fmt::format("{}#{}", owner, art.slots.size()), slice);
      if (!placed) continue;
      art.slots.push_back(*placed);
      if (slice.bone != ownBone) SetDefaultPivot(*placed);
    }
  }

  std::optional<LevelArt::Placement> CutSprite(const std::string& name,
                                               const Picture::Slice& slice) {
    const Rect target{picture.area.min * density, picture.area.max * density};
    for (const std::string& id : slice.ids) painter.Paint(canvas, target, id);
    Cutout cutout = canvas.Cut();
    if (cutout.bounds.IsEmpty()) return std::nullopt;
    pixels += Footprint(cutout.pixels);
    art.sprites.push_back({name, std::move(cutout.pixels), cutout.bounds.Size() / density});
    return LevelArt::Placement{name, FromCenter(cutout.bounds.Center() / density), slice.bone};
  }

  void SetDefaultPivot(const LevelArt::Placement& placed) {
    if (!picture.bones[placed.bone].pivot) art.pivots[placed.bone] = placed.center;
  }

  const SvgDocument& document;
  const Picture& picture;
  const float density;
  SvgPainter painter;
  Canvas canvas;
  LevelArt art;
  size_t pixels = 0;
};

}  // namespace

LevelArt LevelArt::Draw(const SvgDocument& document, const Picture& picture) {
  for (const float density : kDensities) {
    auto art = Cutter(document, picture, density).Cut();
    if (!art) continue;
    if (density < 1) {
      document.Warn(document.Root(), fmt::format("is packed at {} of full sharpness; use fewer or "
                                                 "smaller pieces",
                                                 density));
    }
    return std::move(*art);
  }
  document.Reject(document.Root(), "does not fit a bundle; use fewer or smaller pieces and parts");
}

}  // namespace kestrum
