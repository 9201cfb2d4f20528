#pragma once

#include <vector>

#include "game/side_modes/tile.h"

namespace kestrum {

// One layer of the tile bar's heap. Its tiles are its children.
class Floor final : public Component {
 public:
  // Lists the tiles afresh, and unblocks them all.
  void SetTiles();
  int GetTilesCount() const { return static_cast<int>(tiles.size()); }

  // Each slides the floor that way, to its parent's origin. A `duration` of 1 takes 0.2 seconds.
  Routine MoveLeft(float duration);
  Routine MoveRight(float duration);

  std::vector<Ref<Tile>> tiles;
};

}  // namespace kestrum
