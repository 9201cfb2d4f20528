#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/draw_state.h"

namespace kestrum {

class Painter;

// A component that is drawn, and that the pointer can hit. Outside any canvas it is drawn in the
// world, through the main camera.
class Graphic : public Component {
 public:
  virtual void Paint(Painter& painter) const = 0;
  // Whether the pointer, at that point of the node's own space, is on it.
  virtual bool Contains(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

  Color color = kWhite;
  MaterialPtr material;
  // Takes the pointer, visible or not, and hides from it what lies behind.
  bool raycastTarget = false;
  // In place of its canvas's.
  std::optional<Sorting> sorting;
};

}  // namespace kestrum
