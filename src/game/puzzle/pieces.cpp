/*
 * Moves a piece between the tray and the board. ActiveDrag lifts it, then Update pulls it after
 * the pointer and tests it against its goal each frame, until CheckComplete places it or
 * ReturnScroll takes it back. The pieces of a level share one controller, whose isCanDrag gates
 * lifting and following for all of them, while isCanDrag and isDragging here concern this piece
 * alone.
 */
#include "game/puzzle/pieces.h"

#include "engine/host/haptics.h"
#include "engine/time/time.h"
#include "engine/tweens/node_tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/framework/simple_pool.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/level_data.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

// The share of the way to the pointer that a lifted piece covers, per second.
constexpr float kFollowRate = 10;
constexpr float kGrowSeconds = 0.2f;
constexpr float kScrollSeconds = 0.3f;

void PlayEffect(const ClipPtr& clip) {
  GameController::Instance()->musicManager->PlayOneShot(clip, SourceAudio::Effect);
}

}  // namespace

void Pieces::ShowPicture(SpritePtr picture) {
  Node& node = thumnail->GetNode();
  // The smaller ratio makes both sides fit: a 200 by 50 picture in a room of 100 by 100 has ratios
  // 0.5 and 2, and becomes 100 by 25. The room is the node's present size, so another call fits
  // its picture into the result of the last.
  const Vec2 room = node.Size() / picture->size;
  node.SetSizeDelta(picture->size * std::min(room.x, room.y));
  thumnail->sprite = std::move(picture);
}

void Pieces::OnPointerDown(const PointerEvent& event) {
  startPoint = event.position;
  controller->currentClickScroll = this;
  PlayEffect(clickSfx);
  Haptics::Play(Impact::Heavy);
}

void Pieces::ActiveDrag(bool isActive) {
  if (!isActive || !controller->isCanDrag) return;
  controller->FinishReturn();
  // A slide still under way would go on pulling the piece to its slot, against FollowPointer.
  slide.Kill();
  GetNode().SetParent(*controller->parentDrag, Keep::World);
  isCanDrag = isDragging = true;
  controller->ActiveDrag(firstIndex);
  // Measured after the change of parent, since GoalSize depends on the scale the piece has under
  // its new one.
  ResizeThumbnail(GoalSize(), kGrowSeconds);
}

void Pieces::Update() {
  if (isDragging && controller->isCanDrag) {
    FollowPointer(*draggedItemRect, *controller->camera);
    CheckComplete();
  }
  // CheckComplete may have placed the piece a moment ago in this same frame. It is then done and
  // no longer draggable, so the release does not send it back to the tray.
  if (Input::PointerReleased() && isCanDrag && !isDone) {
    LetGo();
    ReturnScroll();
  }
}

void Pieces::FollowPointer(Node& item, const Camera& camera) {
  const Vec3 position = item.Position();
  const Vec3 target = camera.ScreenToWorld(Input::PointerPosition() + kPointerOffset, position.z);
  // The sum is not finite if either coordinate is not, and one such position would spoil every
  // later blend. The piece waits where it is instead.
  if (!std::isfinite(target.x + target.y)) return;
  // A frame of 0.02 seconds covers a fifth of the way. From 0.1 seconds on the share is held at 1,
  // so a slow frame lands on the target and does not overshoot it.
  item.SetPosition(glm::mix(position, target, Clamp01(Time::Delta() * kFollowRate)));
}

void Pieces::LetGo() {
  isCanDrag = isDragging = false;
  controller->scroll->SetEnabled(true);
}

void Pieces::CheckComplete() {
  const Node& goal = goals->GetNode();
  if (!goal.Parent()->ActiveSelf()) return;
  // A distance of exactly kSnapDistance does not snap yet.
  if (glm::distance(GetNode().Position(), goal.Position()) >= kSnapDistance) return;

  const auto play = GamePlayController::Instance();
  Haptics::Play(Impact::Heavy);
  controller->currentClickScroll = nullptr;
  goals->CheckComplete();
  LetGo();
  // Must come before the despawn below, as it still reads the piece's goal and takes the piece out
  // of the level's lists.
  play->playerContain->levelData->HandleFillIndex(*this);
  play->gameScene->blockRaycast->SetActive(false);
  // Despawning ends this routine at its wait; it is the goal that switches the layout off again.
  StartRoutine(ResetContentSize());
  EventDispatcher::Instance()->PostEvent(EventID::CHECK_HAND_BOOSTER);
  PlayEffect(completeSfx);
  SimplePool2::Despawn(GetNode());
}

void Pieces::ReturnScroll() {
  GetNode().SetParent(*controller->parentElement, Keep::World);
  GetNode().SetSiblingIndex(firstIndex);
  ResizeThumbnail(startSize, kSlideSeconds);
  // The slot is read when the callback runs, so a change made by InitState in the meantime counts.
  // Lifting is allowed again from that moment, while the slide itself is still running.
  controller->ReturnScroll(
      firstIndex, Bind(this, [this] {
        SlideTo(firstPos);
        controller->isCanDrag = true;
        GamePlayController::Instance()->gameScene->blockRaycast->SetActive(false);
      }));
}

Routine Pieces::ResetContentSize() {
  controller->EnableLayout();
  co_await Seconds(HScrollController::kLayoutSeconds);
  controller->DisableLayout();
}

void Pieces::InitState(Vec2 slot, int index) {
  firstPos = slot;
  firstIndex = index;
}

void Pieces::SlideTo(Vec2 slot) {
  slide.Kill();
  slide = TweenLocalMove(GetNode(), {slot, 0}, kSlideSeconds);
}

void Pieces::ResizeThumbnail(Vec2 size, float seconds) {
  // A piece let go within 0.2 seconds of its lift is still growing. That tween has to end, or it
  // would work against the shrinking one.
  resize.Kill();
  resize = TweenSize(thumnail->GetNode(), size, seconds);
}

Vec2 Pieces::GoalSize() const {
  // Taking the goal's world bounds through the inverse of the piece's own transform cancels the
  // piece's scale: a goal 2 units wide measures 4 for a piece scaled by 0.5.
  const Rect goal = goals->thumnails->GetNode().WorldBounds();
  return Transformed(glm::inverse(GetNode().LocalToWorld()), goal).Size();
}

bool Pieces::IsPieceVisible() const {
  const Rect view = GamePlayController::Instance()->playerContain->viewPort->WorldBounds();
  const Rect own = draggedItemRect->WorldBounds();
  // Both rectangles are aligned to the axes, so two opposite corners are enough to prove that the
  // whole piece is inside.
  return view.Contains(own.min) && view.Contains(own.max);
}

void Pieces::ScrollPieceIntoView(Action callBack) {
  const auto contain = GamePlayController::Instance()->playerContain;
  ScrollView& scroll = *contain->scrollView;
  const Vec2 view = contain->viewPort->Size();
  // By its slot, since the piece itself may be in the air.
  const Vec2 wanted = firstPos - view / 2.0f + draggedItemRect->Size() / 2.0f;
  const Vec2 travel = scroll.content->Size() - view;
  // The part of the possible travel that brings the slot to the wanted place. Along x, a slot at
  // 900, a view of 600 and a piece of 100 want 650, which is 0.65 of a travel of 1000. Content no
  // larger than the view has no travel and gives 0, which also avoids a division by zero. The
  // vertical share is turned round below, because that axis counts from 1 at the top.
  const auto share = [&](int axis) {
    return travel[axis] > 0 ? Clamp01(wanted[axis] / travel[axis]) : 0;
  };
  Tween::To(
      scroll, Vec2{share(0), 1 - share(1)}, kScrollSeconds,
      [&scroll] { return scroll.NormalizedPosition(); },
      [&scroll](Vec2 position) {
        scroll.SetVerticalPosition(position.y);
        scroll.SetHorizontalPosition(position.x);
      })
      .SetEase(Ease::OutQuad)
      .OnComplete(scroll, std::move(callBack));
}

}  // namespace kestrum
