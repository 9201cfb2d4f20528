#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/draw_state.h"

namespace kestrum {

class Graphic;

// Draws for one Graphic, in its node's space and with its material. Every colour is multiplied by
// the graphic's own and by what it inherits.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  Painter(DrawList& target, const Graphic& graphic, const DrawState& state);

  void Fill(const Rect& area);
  // Stretches `part` of the sprite over `area`.
  void Draw(const Sprite& sprite, const Rect& area, const Rect& part = kWhole);
  // The corners go anticlockwise from the sprite's bottom left.
  void Draw(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color);
  // Swells the letter's edge to the field's `level`. `color` takes the place of the graphic's own.
  void DrawLetter(Texture& atlas, const Rect& area, const Rect& uv, float level, Color color);

 private:
  void Add(const std::array<Vec2, 4>& corners, const Rect& uv, const Rect& extra, Color color);

  DrawList& list;
  DrawList::Style style;
  Mat4 toScreen;
  Color inherited;
  Color own;
};

}  // namespace kestrum
