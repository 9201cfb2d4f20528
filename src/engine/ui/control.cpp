/*
 * Turns pointer events into clicks and a pressed look. Down and up go through SetHeld, which notes
 * when the state changed; Sunk derives the depth of the press from that time, and Modify shrinks
 * and tints by it.
 */
#include "engine/ui/control.h"

#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace kestrum {
namespace {

constexpr float kSinkSeconds = 0.07f;
constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.88f, 0.88f, 0.88f, 1};
constexpr Color kDisabledTint{0.66f, 0.66f, 0.68f, 1};

}  // namespace

bool Control::IsInteractable() const {
  for (const Node* above = &GetNode(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnPointerDown(const PointerEvent&) { SetHeld(IsInteractable()); }

void Control::OnPointerUp(const PointerEvent&) { SetHeld(false); }

void Control::OnPointerClick(const PointerEvent&) {
  // Asked again here, since the control or a group may have been switched off after the press.
  if (IsInteractable()) Clicked();
}

void Control::Modify(DrawState& state) const {
  if (!state.painting || !showsState) return;
  if (!interactable) state.tint *= kDisabledTint;
  const float sunk = Sunk();
  if (sunk == 0) return;
  state.tint *= glm::mix(kWhite, kPressedTint, sunk);
  // Only the picture shrinks: the node's own scale is the game's to tween.
  const Vec3 center = GetNode().ToWorld({GetNode().LocalRect().Center(), 0});
  const Vec3 scale(glm::mix(1.0f, kPressedScale, sunk));
  // The last transform applies first: the center moves to the origin, the picture shrinks there,
  // then it moves back.
  state.worldToScreen =
      glm::translate(glm::scale(glm::translate(state.worldToScreen, center), scale), -center);
}

void Control::SetHeld(bool value) {
  // A repeated state must not restart the animation.
  if (held == value) return;
  held = value;
  changedAt = Time::Real();
}

float Control::Sunk() const {
  // Real time keeps this moving while the game is paused. Held for 0.035 s it gives 0.5, which
  // Modify draws at scale 0.97.
  const float progress = Clamp01(static_cast<float>(Time::Real() - changedAt) / kSinkSeconds);
  return held ? progress : 1 - progress;
}

}  // namespace kestrum
