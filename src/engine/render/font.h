#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kestrum {

// The game's one typeface. Letters are kept as distance fields, made as they are first needed, so
// that one copy is sharp at every size and can be given an outline. Lengths are in ems.
class Font {
 public:
  struct Glyph {
    float advance = 0;
    // From the pen's place on the baseline; empty for a blank.
    Rect box;
    // `min` belongs to the box's bottom left corner.
    Rect uv;
  };

  static constexpr float kCapHeight = 0.7f;
  static constexpr float kLineHeight = 1.22f;

  Font();
  ~Font();

  Glyph GlyphOf(char32_t letter);
  Texture& Atlas() { return *texture; }

  // The field's value at that distance outside a letter's edge.
  static float LevelAt(float distance);

 private:
  struct Face;

  Glyph Rasterise(char32_t letter);
  Rect Store(const Pixels& field);

  std::unique_ptr<Face> face;
  std::unordered_map<char32_t, Glyph> glyphs;
  Pixels atlas;
  TexturePtr texture;
  glm::ivec2 cursor{0};
  int rowHeight = 0;
};

}  // namespace kestrum
