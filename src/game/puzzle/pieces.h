#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace kestrum {

class Camera;
class Goals;
class HScrollController;

// One piece of the picture. It waits in the tray until the tray lifts it; then it follows the
// pointer, and either snaps onto its goal on the way or flies back when it is let go.
class Pieces final : public Component, public PressHandler {
 public:
  // In screen pixels. A lifted piece floats above the finger, which would hide it.
  static constexpr Vec2 kPointerOffset{0, 300};
  // In world units.
  static constexpr float kSnapDistance = 0.5f;
  // Of every move in and out of a slot.
  static constexpr float kSlideSeconds = 0.3f;

  // One frame's move of a lifted `item` towards its place above the pointer.
  static void FollowPointer(Node& item, const Camera& camera);

  // Shrinks the thumbnail's rectangle to the picture's proportions.
  void ShowPicture(SpritePtr picture);

  void OnPointerDown(const PointerEvent& event) override;
  void ActiveDrag(bool isActive);
  // Places the piece if it is near its goal and the goal's layer is showing.
  void CheckComplete();
  void ReturnScroll();
  Routine ResetContentSize();

  void InitState(Vec2 slot, int index);
  // Takes the place of any slide under way.
  void SlideTo(Vec2 slot);
  bool IsMoving() const { return isDragging || slide.IsPlaying(); }

  // Wholly inside the tray's viewport.
  bool IsPieceVisible() const;
  // `callBack` may be empty. It runs even if the piece has been placed meanwhile.
  void ScrollPieceIntoView(Action callBack);

  int id = 0;
  // Of the thumbnail in the tray.
  Vec2 startSize{0};
  Ref<HScrollController> controller;
  // Its slot in the tray's content and its place in LevelData::pieces, also while it is lifted.
  Vec2 firstPos{0};
  int firstIndex = 0;
  // Both are true while it is lifted.
  bool isCanDrag = false;
  bool isDragging = false;
  Ref<Image> thumnail;
  // The piece's own node.
  Ref<Node> draggedItemRect;
  bool isDone = false;
  Ref<Goals> goals;
  ClipPtr clickSfx;
  ClipPtr completeSfx;

  // Not used.
  Vec2 startPoint{0};
  float duration = 0.5f;

 private:
  void Update() override;

  void LetGo();
  void ResizeThumbnail(Vec2 size, float seconds);
  // In the piece's own units: the board may be scaled to fit the screen.
  Vec2 GoalSize() const;

  Tween slide;
  Tween resize;
};

}  // namespace kestrum
