/*
 * Implements the shuffle's random draw, two frame timers that live in a caller's float, and a box
 * overlap test. The timers use IniValue as the mark of having finished, so a caller restarts one
 * by assigning a new value.
 */
#include "game/framework/wexl.h"

#include <random>

#include "engine/core/app_local.h"
#include "engine/time/time.h"

namespace kestrum {
namespace {

// Seeded from the host's seed when first used; its sequence runs on for the whole run.
struct ShuffleSource {
  std::mt19937 rnd{Random::Seed()};
};

AppLocal<ShuffleSource> shuffleSource;

}  // namespace

// The distribution includes both its ends, hence end - 1; `first` must be below `end`.
int Wexl::DrawIndex(int first, int end) {
  return std::uniform_int_distribution(first, end - 1)(shuffleSource->rnd);
}

int Wexl::ManualInvoke(float& value, float time) {
  if (time < 0) return 1;
  if (value == IniValue) return -1;
  value += Time::Delta();
  if (value < time) return 0;
  value = IniValue;
  return 1;
}

int Wexl::ManualCoutdown(float& value) {
  // Minus infinity stays so when time is subtracted, so without this test a finished timer would
  // answer 1 on each call.
  if (value == IniValue) return -1;
  value -= Time::Delta();
  if (value > 0) return 0;
  value = IniValue;
  return 1;
}

Bounds Wexl::GetBounds(const Node& rect) {
  if (const auto* collider = rect.Get<BoxCollider2D>()) return collider->WorldBounds();
  // Extents are half sizes, and abs keeps them positive under a mirrored scale: width 4 at scale
  // -0.5 gives 1.
  return {rect.Position(), Vec3(glm::abs(rect.SizeDelta() * Vec2(rect.Scale())) / 2.0f, 0)};
}

bool Wexl::isUIOverLaps(const Node& rect1, const Node& rect2) {
  const Bounds first = GetBounds(rect1);
  const Bounds second = GetBounds(rect2);
  const Vec3 firstMin = first.center - first.extents;
  const Vec3 firstMax = first.center + first.extents;
  const Vec3 secondMin = second.center - second.extents;
  const Vec3 secondMax = second.center + second.extents;
  return glm::all(glm::lessThanEqual(firstMin, secondMax)) &&
         glm::all(glm::greaterThanEqual(firstMax, secondMin));
}

}  // namespace kestrum
