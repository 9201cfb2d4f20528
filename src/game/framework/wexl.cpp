#include "game/framework/wexl.h"

#include "engine/time/time.h"

namespace kestrum {

int Wexl::ManualInvoke(float& value, float time) {
  if (time < 0) return 1;
  if (value == IniValue) return -1;
  value += Time::Delta();
  if (value < time) return 0;
  value = IniValue;
  return 1;
}

int Wexl::ManualCoutdown(float& value) {
  if (value == IniValue) return -1;
  value -= Time::Delta();
  if (value > 0) return 0;
  value = IniValue;
  return 1;
}

Bounds Wexl::GetBounds(const Node& rect) {
  if (const auto* collider = rect.Get<BoxCollider2D>()) return collider->WorldBounds();
  return {rect.Position(), Vec3(glm::abs(rect.SizeDelta() * Vec2(rect.Scale())) / 2.0f, 0)};
}

}  // namespace kestrum
