/*
 * A press lights the tile's frame before reporting it, since the grid may clear that frame at
 * once.
 */
#include "game/side_modes/ad_tile.h"

#include "game/side_modes/ad_mode.h"

namespace kestrum {

void AdTile::InIt(int kind) {
  type = kind;
  ChangeIcon(spriteList.at(kind));
}

void AdTile::OnPointerDown(const PointerEvent&) {
  boder->SetActive(true);
  AdMode::instance->TileSelected(type, GetNode());
}

}  // namespace kestrum
