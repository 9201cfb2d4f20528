#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kestrum {

// A shape in its node's space. It takes the pointer like a raycast target; nothing collides by
// itself.
class Collider2D : public Component {
 public:
  virtual bool Contains(Vec2 local) const = 0;
};

}  // namespace kestrum
