#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace kestrum {

struct Vertex {
  // In screen pixels.
  Vec2 position;
  Vec2 uv;
  // For a sprite, the place in it from (0, 0) to (1, 1); for a letter, x is the level of its edge.
  Vec2 extra;
  // Premultiplied.
  std::array<uint8_t, 4> color;
};

// One frame as triangles, gathered into as few draw calls as leave the picture the same.
class DrawList {
 public:
  struct Style {
    // Null for a solid colour.
    Texture* texture = nullptr;
    // Null to draw the texture as it is.
    const Material* material = nullptr;
    // The texture holds distances to the edges of letters, not colours.
    bool isText = false;
    Rect clip;

    bool operator==(const Style&) const = default;
  };

  struct Batch {
    Style style;
    Rect bounds;
    // The most texture pixels that any of its quads puts into one screen pixel's width.
    float shrink = 0;
    // Whether any of its colours lets something through.
    bool translucent = false;
    std::vector<Vertex> vertices;
  };

  // Keeps the memory for the next frame.
  void Clear() { used = 0; }
  // The corners go round the quad.
  void AddQuad(const Style& style, const std::array<Vertex, 4>& corners);

  std::span<const Batch> Batches() const { return {batches.data(), used}; }

  Vec2 screen{0};
  Color background = kBlack;

 private:
  Batch& BatchFor(const Style& style, const Rect& bounds);

  std::vector<Batch> batches;
  size_t used = 0;
};

}  // namespace kestrum
