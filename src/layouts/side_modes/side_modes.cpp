/*
 * Ties the side modes' scene names to their builders, which must precede loading any of them.
 */
#include "layouts/side_modes/side_modes.h"

#include "engine/scene/scenes.h"

namespace kestrum {

void RegisterSideModes() {
  Scenes::Register(kTileBarScene, BuildTileBar);
  Scenes::Register(kTapThreeScene, BuildTapThree);
  Scenes::Register(kComboScene, BuildComboMeter);
}

}  // namespace kestrum
