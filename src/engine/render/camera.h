#pragma once

#include "engine/scene/node.h"

namespace kestrum {

// Looks along its node's z axis, towards larger z.
class Camera : public Component {
 public:
  // The scene's first active camera; false when it has none.
  static Ref<Camera> Main();

  Mat4 WorldToScreen() const;
  Vec2 WorldToScreen(Vec3 world) const;
  // (0, 0) is the bottom left of the screen and (1, 1) the top right.
  Vec2 WorldToViewport(Vec3 world) const;
  // The point seen there in the plane of that world z.
  Vec3 ScreenToWorld(Vec2 screen, float z = 0) const;

  bool orthographic = true;
  // Half the visible height, in world units.
  float orthographicSize = 5;
  // From the bottom to the top, in degrees, when not orthographic.
  float fieldOfView = 60;
  Color background = kBlack;

 private:
  static inline Ref<Camera> main;
};

// The point of the plane z = 0 that `toScreen` maps to `screen`. Not a number for a plane seen
// edge-on or scaled to nothing.
Vec2 Unprojected(const Mat4& toScreen, Vec2 screen);

}  // namespace kestrum
