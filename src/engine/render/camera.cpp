/*
 * Maps world points to screen pixels and back through one matrix, built afresh on each call from
 * the node's transform, the camera's settings and the host's screen size.
 */
#include "engine/render/camera.h"

#include "engine/host/host.h"
#include "engine/scene/scenes.h"

namespace kestrum {

Ref<Camera> Camera::Main() {
  if (!main || !main->GetNode().IsActive()) main = Scenes::FindActive<Camera>();
  return main;
}

Mat4 Camera::WorldToScreen() const {
  const Vec2 center = Host::Current().ScreenSize() / 2.0f;
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2));
  Mat4 projection(0);
  // Pixels per world unit: an orthographicSize of 5 on a screen 1080 high gives 540 / 5 = 108.
  projection[0].x = projection[1].y = center.y / halfHeight;
  // A perspective camera divides by depth; an orthographic one by 1.
  projection[orthographic ? 3 : 2] = Vec4(center, 0, 1);
  return projection * glm::inverse(GetNode().LocalToWorld());
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 mapped = WorldToScreen() * Vec4(world, 1);
  return Vec2(mapped) / mapped.w;
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
  return WorldToScreen(world) / Host::Current().ScreenSize();
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float z) const {
  return {Unprojected(glm::translate(WorldToScreen(), Vec3{0, 0, z}), screen), z};
}

Vec2 Unprojected(const Mat4& toScreen, Vec2 screen) {
  // The point has z = 0, so the z column adds nothing; without it the matrix is 3x3 and can be
  // inverted.
  const auto column = [&](int i) { return Vec3{toScreen[i].x, toScreen[i].y, toScreen[i].w}; };
  const Vec3 point = glm::inverse(glm::mat3(column(0), column(1), column(3))) * Vec3(screen, 1);
  return Vec2(point) / point.z;
}

}  // namespace kestrum
