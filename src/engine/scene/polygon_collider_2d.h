#pragma once

#include <vector>

#include "engine/scene/collider_2d.h"

namespace kestrum {

class PolygonCollider2D final : public Collider2D {
 public:
  // A path may cross itself; what it encloses twice is outside.
  bool Contains(Vec2 local) const override {
    bool inside = false;
    for (size_t i = 0; i < path.size(); ++i) {
      const Vec2 a = path[i];
      const Vec2 b = path[(i + 1) % path.size()];
      if ((a.y > local.y) == (b.y > local.y)) continue;
      if (local.x < glm::mix(a.x, b.x, (local.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
  }

  // The last point joins the first.
  std::vector<Vec2> path;
};

}  // namespace kestrum
