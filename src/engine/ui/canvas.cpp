/*
 * Fits the outermost canvas's node to the screen, in pixels or at a depth before the camera, and
 * gives its nodes their sorting and projection.
 */
#include "engine/ui/canvas.h"

#include "engine/host/host.h"

namespace kestrum {

void Canvas::Created() {
  LayoutController::Created();
  Arrange();
}

void Canvas::Arrange() {
  if (!IsOutermost()) return;
  const Vec2 screen = Host::Current().ScreenSize();
  Vec3 center{screen / 2.0f, 0};
  float width = screen.x;
  if (!IsOverlay()) {
    const float z = camera->GetNode().Position().z + planeDistance;
    center = camera->ScreenToWorld(screen / 2.0f, z);
    // The world distance between the screen's left and right edges at the canvas's depth.
    width = camera->ScreenToWorld(screen, z).x - camera->ScreenToWorld({0, 0}, z).x;
  }
  Node& self = GetNode();
  self.SetAnchor(Vec2(0.5f));
  // An overlay on a 2160 by 3840 screen becomes 1080 by 1920 units at scale 2.
  self.SetSizeDelta(screen * (kWidth / screen.x));
  self.SetScale(width / kWidth);
  self.SetPosition(center);
}

void Canvas::Modify(DrawState& state) const {
  state.sorting = sorting;
  if (!IsOutermost()) return;
  state.overlay = IsOverlay();
  state.worldToScreen = state.overlay ? Mat4(1) : camera->WorldToScreen();
}

bool Canvas::IsOutermost() const {
  const Node* above = GetNode().Parent();
  return !above || !above->GetInParents<Canvas>();
}

}  // namespace kestrum
