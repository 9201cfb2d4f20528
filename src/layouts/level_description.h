#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"

namespace kestrum {

// What a bundle says about its level. Places are in board units from the board's centre, y up,
// and a sprite's `size` is in board units too.
struct LevelDescription {
  // For AssetBundle::RegisterKind.
  static constexpr const char* kKind = "level";
  // The skeleton's one animation, which starts and ends on the still picture.
  static constexpr const char* kAnimation = "alive";
  static constexpr size_t kMaxPieces = 2000;

  // Throws std::runtime_error unless the object describes a level that can be played to its end.
  static LevelDescription Parse(const AssetBundle& bundle, const JsonField& object);

  std::string title;
  bool isPlus = false;
  Vec2 boardSize{0};
  // Back to front. The packer makes the first opaque and as large as the board.
  std::vector<PlacedSprite> backdrop;
  // In play order, which is back to front. No layer is empty and no two pieces share a sprite.
  std::vector<std::vector<PlacedSprite>> layers;
  // Never null. It shows the whole picture, backdrop included. What moves may cross the board's
  // edge.
  SkeletonDataPtr skeleton;
};

}  // namespace kestrum
