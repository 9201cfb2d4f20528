#pragma once

#include "engine/ui/layout.h"

namespace kestrum {

// Scales its node, in proportion, to the largest size that its parent has room for.
class ScaleToFit : public LayoutController {
 public:
  ScaleToFit() : LayoutController(Pass::Fit) {}

  void Arrange() override {
    Node& self = GetNode();
    if (!self.Parent() || self.LocalRect().IsEmpty()) return;
    const Vec2 room = glm::max(self.Parent()->Size() / self.Size(), 0.0f);
    self.SetScale(std::min(room.x, room.y));
  }
};

}  // namespace kestrum
