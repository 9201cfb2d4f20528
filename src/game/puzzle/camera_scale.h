#pragma once

#include "engine/core/signal.h"
#include "engine/render/camera.h"

namespace kestrum {

// Fits a camera to what it has to show. Points are in the world.
class CameraScale final : public Component {
 public:
  void Init() { cam = Camera::Main(); }

  // Widens the view, a little faster every frame, until both points are in it.
  Routine FixScreen(Vec3 left, Vec3 right);
  // Depth is not tested.
  bool IsPointVisible(Vec3 point) const;
  // To the orthographic size `param`. `callBack` may be empty.
  void HandleZoom(float param, Action callBack);

  Ref<Camera> cam;
  // The first frame's growth: of the orthographic size, or else of the field of view.
  float Speed = 0;
};

}  // namespace kestrum
