#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace kestrum {

// The scene as the player sees it. Drawing and the hit test share one order.
class Stage {
 public:
  // Valid until the next call, and only while the scene stays as it is.
  static const DrawList& Paint();

  // The node of the foremost raycast target or collider at that screen point, or null.
  static Node* HitTest(Vec2 screen);

  // The upright box around the node's rectangle, in screen pixels, on any canvas or in the world.
  static Rect ScreenRect(const Node& node);
  // The point of the node's own plane and space that is seen there.
  static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
};

}  // namespace kestrum
