#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace kestrum {

// Shows a sprite in the world, outside any canvas, and gives its node the sprite's size.
class SpriteRenderer final : public Graphic {
 public:
  // That many of the sprite's units make one of the node's.
  explicit SpriteRenderer(float unitsPerWorldUnit = 100) : density(unitsPerWorldUnit) {}

  const SpritePtr& GetSprite() const { return sprite; }
  // Null shows nothing.
  void SetSprite(SpritePtr value);

  // The sprite's, in the node's space.
  std::vector<Vec2> Outline() const;

  void Paint(Painter& painter) const override;

 private:
  const float density;
  SpritePtr sprite;
};

}  // namespace kestrum
