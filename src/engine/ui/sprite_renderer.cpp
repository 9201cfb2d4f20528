#include "engine/ui/sprite_renderer.h"

#include "engine/ui/painter.h"

namespace kestrum {

void SpriteRenderer::SetSprite(SpritePtr value) {
  sprite = std::move(value);
  GetNode().SetSizeDelta(sprite ? sprite->size / density : Vec2(0));
}

std::vector<Vec2> SpriteRenderer::Outline() const {
  if (!sprite) return {};
  std::vector<Vec2> points = sprite->outline;
  for (Vec2& point : points) point = GetNode().LocalRect().At(point / sprite->size + 0.5f);
  return points;
}

void SpriteRenderer::Paint(Painter& painter) const {
  if (sprite) painter.Draw(*sprite, GetNode().LocalRect());
}

}  // namespace kestrum
