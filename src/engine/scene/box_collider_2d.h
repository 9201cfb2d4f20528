#pragma once

#include "engine/scene/node.h"

namespace kestrum {

// An upright box in space.
struct Bounds {
  Vec3 center{0};
  // Half the size.
  Vec3 extents{0};

  // Touching counts.
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
  }
};

// A rectangle in its node's space, for overlap tests. Nothing collides by itself.
class BoxCollider2D final : public Component {
 public:
  Bounds WorldBounds() const {
    const Rect box = Transformed(GetNode().LocalToWorld(), Rect::Around(offset, size));
    return {Vec3(box.Center(), GetNode().Position().z), Vec3(box.Size() / 2.0f, 0)};
  }

  Vec2 offset{0};
  Vec2 size{1};
};

}  // namespace kestrum
