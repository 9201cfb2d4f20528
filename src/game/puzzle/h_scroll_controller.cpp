/*
 * Moves the row of pieces around a lifted one. TakeOverFromLayout records the grid's positions as
 * slots, and Reindex hands them out. ActiveDrag slides the later pieces one place down, and
 * ReturnScroll slides them back, holding the caller's action until the delay ends or FinishReturn
 * runs it early.
 */
#include "game/puzzle/h_scroll_controller.h"

#include <algorithm>
#include <utility>

#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/level_data.h"
#include "game/puzzle/pieces.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

// A drag lifts the piece when it is less than this many degrees from straight up.
constexpr float kLiftAngle = 70;
constexpr float kLeastSquaredPull = 0.5f;

const std::vector<Ref<Pieces>>& Row() {
  return GamePlayController::Instance()->playerContain->levelData->pieces;
}

float DegreesFromUp(Vec2 direction) {
  // The y of a unit vector is the cosine of its angle from up; the clamp keeps rounding from
  // pushing it outside the range of acos. A pull of (1, 1) gives 45 degrees and lifts, while (3,
  // 1) gives about 72 and scrolls.
  return glm::degrees(std::acos(glm::clamp(glm::normalize(direction).y, -1.0f, 1.0f)));
}

}  // namespace

void HScrollController::OnDrag(const PointerEvent& event) {
  const Vec2 pull = event.position - startPoint;
  // The limit is on the squared length, so about 0.7 units. It also keeps a zero vector away from
  // normalize.
  if (glm::dot(pull, pull) <= kLeastSquaredPull) return;
  if (!scroll->IsEnabled() || !currentClickScroll || !isCanDrag) return;

  const bool lifts = DegreesFromUp(pull) < kLiftAngle;
  if (lifts) {
    currentClickScroll->ActiveDrag(true);
    // Further moves of this drag now return at the check above, so the piece is lifted once.
    scroll->SetEnabled(false);
  }
  GamePlayController::Instance()->gameScene->blockRaycast->SetActive(lifts);
}

void HScrollController::Update() {
  if (Input::PointerReleased()) currentClickScroll = nullptr;
}

void HScrollController::ActiveDrag(int index) {
  DisableLayout();
  const auto& row = Row();
  // With index 1 of four, piece 2 slides to the home of piece 1, and piece 3 to that of piece 2.
  for (int i = index + 1; i < std::ssize(row); ++i) row[i]->SlideTo(row[i - 1]->firstPos);
}

void HScrollController::ReturnScroll(int index, Action actionReturnDone) {
  // There is room for one waiting action, so an earlier one must run before it is replaced.
  FinishReturn();
  const auto& row = Row();
  if (index + 1 >= std::ssize(row)) {
    if (actionReturnDone) actionReturnDone();
    return;
  }
  for (int i = index + 1; i < std::ssize(row); ++i) row[i]->SlideTo(row[i]->firstPos);
  pendingReturn = std::move(actionReturnDone);
  returnDelay = CallAfter(this, Pieces::kSlideSeconds, [this] { FinishReturn(); });
}

void HScrollController::FinishReturn() {
  returnDelay.Kill();
  // The action is taken out before it runs, so a call back into this method cannot run it twice.
  if (const Action done = std::exchange(pendingReturn, nullptr)) done();
}

void HScrollController::TakeOverFromLayout() {
  DisableLayout();
  for (const Ref<Pieces> piece : Row()) slots.emplace_back(piece->GetNode().LocalPosition());
  Reindex();
}

void HScrollController::Reindex() {
  const auto& row = Row();
  // Once the second of four pieces has left the row, the former third gets index 1 and slots[1].
  for (int i = 0; i < std::ssize(row); ++i) row[i]->InitState(slots[i], i);
  if (std::ranges::none_of(row, &Pieces::isDragging)) contentSizeFitter->Arrange();
}

void HScrollController::EnableLayout() {
  // A piece waiting to come home would jump there.
  if (pendingReturn || std::ranges::any_of(Row(), &Pieces::IsMoving)) return;
  gridLayoutGroup->SetEnabled(true);
  contentSizeFitter->SetEnabled(true);
}

void HScrollController::DisableLayout() {
  gridLayoutGroup->SetEnabled(false);
  contentSizeFitter->SetEnabled(false);
}

}  // namespace kestrum
