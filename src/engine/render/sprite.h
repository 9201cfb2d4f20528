#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace kestrum {

// A named part of a texture.
struct Sprite {
  std::string name;
  TexturePtr texture;
  // In the texture's pixels, from its top left.
  Rect region;
  // The natural size in canvas units, which the region may be smaller than.
  Vec2 size{0};
  // In canvas units: the edges that keep their size when an image is sliced.
  Insets border;
  // The convex outline of what it shows, in canvas units from its centre; empty when not traced.
  std::vector<Vec2> outline;

  // The texture coordinate of a point of the sprite: (0, 0) is its bottom left, (1, 1) its top
  // right.
  Vec2 Uv(Vec2 unit) const {
    return region.At({unit.x, 1 - unit.y}) / Vec2(texture->Width(), texture->Height());
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace kestrum
