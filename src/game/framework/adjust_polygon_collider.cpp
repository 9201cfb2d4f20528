/*
 * Builds one collider path from a sprite's outline and a circle for each direct child that has a
 * SpriteRenderer. Handletest looks the renderers up afresh, joins the points in child order and
 * replaces the old path.
 */
#include "game/framework/adjust_polygon_collider.h"

#include <cmath>

#include "engine/scene/template.h"

namespace kestrum {
namespace {

constexpr int kRingPoints = 16;
// A sixteenth of a turn.
constexpr float kRingStep = 0.3926991f;

}  // namespace

void AdjustPolygonCollider::Handletest() {
  spriteRendererA = Require<SpriteRenderer>(GetNode());
  // Without this a second run would add every ring twice.
  spriteRenderersB.clear();
  for (const Node& child : GetNode().Children()) {
    if (auto* renderer = child.Get<SpriteRenderer>()) spriteRenderersB.emplace_back(renderer);
  }
  polygonCollider = Require<PolygonCollider2D>(GetNode());

  std::vector<Vec2> points = spriteRendererA->Outline();
  for (const Ref<SpriteRenderer> renderer : spriteRenderersB) {
    const std::vector<Vec2> ring = CalculateCirclePoints(*renderer);
    points.insert(points.end(), ring.begin(), ring.end());
  }
  polygonCollider->path = std::move(points);
}

std::vector<Vec2> AdjustPolygonCollider::CalculateCirclePoints(
    const SpriteRenderer& spriteRenderer) const {
  const Rect bounds = spriteRenderer.GetNode().WorldBounds();
  // A child centred at (5, 2) in a node centred at (3, 2) gives (2, 0).
  const Vec2 center = bounds.Center() - spriteRendererA->GetNode().WorldBounds().Center();
  std::vector<Vec2> ring;
  // The last point stops one step short of a full turn, so the first is not repeated.
  for (int i = 0; i < kRingPoints; ++i) {
    const float angle = static_cast<float>(i) * kRingStep;
    // The radius is half the width, and the height is ignored. With a width of 4, point 0 lies at
    // center + (2, 0) and point 4 at about center + (0, 2).
    ring.push_back(center + bounds.Width() / 2 * Vec2{std::cos(angle), std::sin(angle)});
  }
  return ring;
}

}  // namespace kestrum
