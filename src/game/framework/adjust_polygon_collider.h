#pragma once

#include <vector>

#include "engine/scene/polygon_collider_2d.h"
#include "engine/ui/sprite_renderer.h"

namespace kestrum {

// An authoring tool for a node with a SpriteRenderer and a PolygonCollider2D.
class AdjustPolygonCollider final : public Component {
 public:
  // Makes the collider's path the sprite's outline, followed by a ring around each child's sprite.
  // The rings are measured in the world, so they fit only while the node is not scaled or turned.
  void Handletest();

  Ref<SpriteRenderer> spriteRendererA;
  std::vector<Ref<SpriteRenderer>> spriteRenderersB;
  Ref<PolygonCollider2D> polygonCollider;

 private:
  std::vector<Vec2> CalculateCirclePoints(const SpriteRenderer& spriteRenderer) const;
};

}  // namespace kestrum
