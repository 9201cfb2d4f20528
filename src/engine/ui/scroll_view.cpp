#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/stage.h"

namespace kestrum {
namespace {

// Rates are per second, speeds in units a second.
constexpr float kFriction = 2.6f;
constexpr float kSpring = 18;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
constexpr float kSpeedPerNotch = 500;
constexpr float kStretchiness = 0.55f;

// The further beyond the edge the pointer pulls, the less the content follows.
Vec2 Stretched(Vec2 pull, Vec2 viewSize) {
  return pull * kStretchiness / (1.0f + glm::abs(pull) * kStretchiness / viewSize);
}

}  // namespace

Rect ScrollView::Range() const {
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = glm::max(content->Size(), view.Size());
  const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
  const Vec2 showingStart = view.min + size * content->Pivot() - anchor;
  return {showingStart - (size - view.Size()), showingStart};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 normalized{0};
  for (int axis = 0; axis < 2; ++axis) {
    const float travel = range.Size()[axis];
    if (travel > 0) normalized[axis] = (range.max - content->AnchoredPosition())[axis] / travel;
  }
  return normalized;
}

void ScrollView::ScrollTo(int axis, float normalized) {
  const Rect range = Range();
  if (range.Size()[axis] <= 0) return;
  Vec2 position = content->AnchoredPosition();
  position[axis] = glm::mix(range.max[axis], range.min[axis], normalized);
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  lastPosition = content->AnchoredPosition();
  grabOffset = lastPosition - Stage::ScreenToLocal(*content->Parent(), event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const Node& viewport = *content->Parent();
  const Rect range = Range();
  const Vec2 pulledTo = Stage::ScreenToLocal(viewport, event.position) + grabOffset;
  const Vec2 inside = glm::clamp(pulledTo, range.min, range.max);
  const Vec2 target = inside + Stretched(pulledTo - inside, viewport.Size());
  content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), target, Axes()));
}

void ScrollView::OnWheel(float notches) {
  velocity += notches * kSpeedPerNotch * (vertical ? Vec2{0, -1} : Vec2{1, 0});
}

void ScrollView::Arrange() {
  if (Time::RealDelta() > 0) Move(Time::RealDelta());
  const Vec2 normalized = NormalizedPosition();
  if (std::exchange(reported, normalized) != normalized) onValueChanged.Emit(normalized);
}

void ScrollView::Move(float step) {
  Vec2 position = content->AnchoredPosition();
  if (dragging) {
    const Vec2 speed = (position - std::exchange(lastPosition, position)) / step;
    velocity = glm::mix(velocity, speed, Clamp01(step * kVelocitySmoothing));
    return;
  }

  const Rect range = Range();
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    float& speed = velocity[axis];
    const float edge = glm::clamp(position[axis], range.min[axis], range.max[axis]);
    const float beyond = position[axis] - edge;
    if (std::abs(speed) < kRestingSpeed && std::abs(beyond) < kRestingDistance) {
      speed = 0;
      position[axis] = edge;
    } else if (beyond == 0) {
      speed *= std::exp(-kFriction * step);
      position[axis] += speed * step;
    } else {
      // A critically damped spring, solved exactly so that a long frame can't unsettle it.
      const float decay = std::exp(-kSpring * step);
      const float drift = (speed + kSpring * beyond) * step;
      position[axis] = edge + (beyond + drift) * decay;
      speed = (speed - kSpring * drift) * decay;
    }
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::Disabled() {
  dragging = false;
  StopMovement();
}

}  // namespace kestrum
