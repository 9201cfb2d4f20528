/*
 * Tests points against a box in its node's space, and gives the world bounds of that box for
 * overlap tests.
 */
#pragma once

#include "engine/scene/collider_2d.h"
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

class BoxCollider2D final : public Collider2D {
 public:
  bool Contains(Vec2 local) const override { return Rect::Around(offset, size).Contains(local); }
  // The bounds have no depth, so those of two colliders intersect only when their nodes have the
  // same z.
  Bounds WorldBounds() const {
    const Rect box = Transformed(GetNode().LocalToWorld(), Rect::Around(offset, size));
    return {Vec3(box.Center(), GetNode().Position().z), Vec3(box.Size() / 2.0f, 0)};
  }

  Vec2 offset{0};
  Vec2 size{1};
};

}  // namespace kestrum
