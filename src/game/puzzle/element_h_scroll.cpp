/*
 * Lifts a tray element to the drag parent, moves it with the pointer and puts it back on release.
 * ActiveDrag raises both flags, and Update then does the rest, frame by frame, until the release
 * lowers them.
 */
#include "game/puzzle/element_h_scroll.h"

#include "engine/tweens/node_tweens.h"
#include "game/framework/helper.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/pieces.h"

namespace kestrum {
namespace {

constexpr float kLiftedScale = 1.3f;
constexpr float kScaleSeconds = 0.25f;

}  // namespace

void ElementHScroll::ActiveDrag(bool isActive) {
  if (!isActive) return;
  GetNode().SetParent(*controller->parentDrag, Keep::World);
  isCanDrag = isDragging = true;
  ScaleTo(kLiftedScale);
}

void ElementHScroll::ReturnScroll() {
  GetNode().SetParent(*controller->parentElement, Keep::World);
}

void ElementHScroll::Update() {
  if (isDragging) Pieces::FollowPointer(*draggedItemRect, *Camera::Main());
  // Of the code here only a lift sets isCanDrag, so a release while the element rests leaves the
  // scroll view alone.
  if (Input::PointerReleased() && isCanDrag) {
    isCanDrag = isDragging = false;
    ReturnScroll();
    controller->scroll->SetEnabled(true);
    ScaleTo(1);
  }
}

void ElementHScroll::ScaleTo(float scale) {
  // A quick release can come while the lift is still scaling, and two tweens would then pull on
  // one scale.
  Tween::KillAll(GetNode());
  TweenScale(GetNode(), scale, kScaleSeconds);
}

Vec3 ElementHScroll::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
  return Helper::GetPointDistanceFromObject(distance, direction, fromPoint);
}

}  // namespace kestrum
