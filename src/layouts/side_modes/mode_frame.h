#pragma once

#include <array>
#include <string>

#include "layouts/widgets.h"

namespace kestrum {

// The sprite of each kind of tile.
inline constexpr std::array kTileSprites{"tile_acorn", "tile_berry", "tile_fish",    "tile_flower",
                                         "tile_leaf",  "tile_moon",  "tile_mushroom"};

struct ModeLook {
  std::string title;
  std::string instruction;
  // Of the play area, which is shrunk where the screen has no room for it.
  Vec2 size;
};

// Builds what the side modes share: a camera, a canvas, the title, the instruction, the way home
// and the box stack. Returns the empty play area, between the instruction and the banner's strip.
Node& BuildModeFrame(const ModeLook& look);

void AddClickSound(Button& button, const std::string& clip = "click");

}  // namespace kestrum
