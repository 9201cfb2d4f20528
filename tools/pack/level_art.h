#pragma once

#include <string>
#include <vector>

#include "pack/atlas.h"
#include "pack/picture.h"

namespace kestrum {

// A picture cut into sprites. Places are in board units from the board's centre, y up.
struct LevelArt {
  struct Placement {
    std::string sprite;
    Vec2 center{0};
    int bone = 0;
  };

  // Draws a pixel for each board unit, or fewer when the sprites would not fit a bundle.
  static LevelArt Draw(const SvgDocument& document, const Picture& picture);

  std::vector<LooseSprite> sprites;
  std::vector<Placement> backdrop;
  std::vector<std::vector<Placement>> layers;
  // The whole picture again, back to front, with pieces in slices where they have parts.
  std::vector<Placement> slots;
  // For each bone.
  std::vector<Vec2> pivots;
};

}  // namespace kestrum
