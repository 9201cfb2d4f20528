#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/render/camera.h"
#include "engine/tweens/tween.h"
#include "engine/ui/scroll_view.h"

namespace kestrum {

class Pieces;

// The tray. It decides whether a drag that starts on a piece scrolls the row or lifts the piece,
// and closes and reopens the gap. It goes on the scroll view's node, before the scroll view.
//
// The grid lays the row out once, and its places become the slots. Piece i of LevelData::pieces
// owns slot i from then on, wherever it happens to be, so no haste can disorder the row.
class HScrollController final : public Component, public DragHandler {
 public:
  // How long the grid and the fitter are switched on to tidy the row.
  static constexpr float kLayoutSeconds = 0.1f;

  void OnDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { startPoint = event.position; }
  void OnEndDrag(const PointerEvent&) override { currentClickScroll = nullptr; }

  // Closes the gap that the piece at `index` has left.
  void ActiveDrag(int index);
  // Reopens it. `actionReturnDone` runs once the other pieces are back in their slots, or at once
  // when none is after `index`.
  void ReturnScroll(int index, Action actionReturnDone);
  // Runs a waiting `actionReturnDone` now. Before a lift, so that the piece coming home takes the
  // row as the lift leaves it.
  void FinishReturn();

  // Call once, when the grid has placed every piece.
  void TakeOverFromLayout();
  // Gives each piece that is still in play its index and its slot, and fits the content to them
  // unless one is out of the row.
  void Reindex();
  // Does nothing while a piece is lifted, sliding or waiting to come home: the grid would make it
  // jump, and the fitter would leave it no room.
  void EnableLayout();
  void DisableLayout();

  // Disabled while a piece is lifted.
  Ref<ScrollView> scroll;
  // The pressed piece.
  Ref<Pieces> currentClickScroll;
  // The parents of the pieces that wait, and of a lifted one.
  Ref<Node> parentElement;
  Ref<Node> parentDrag;
  Ref<Camera> camera;
  Ref<GridLayout> gridLayoutGroup;
  Ref<ContentFitter> contentSizeFitter;
  // Pieces are lifted, and follow the pointer, only while this is on.
  bool isCanDrag = true;
  Vec2 startPoint{0};

  // Not used.
  void Init() { camera = Camera::Main(); }
  void StartDrag() { startDrag = true; }
  bool startDrag = false;

 private:
  void Update() override;

  std::vector<Vec2> slots;
  Action pendingReturn;
  Tween returnDelay;
};

}  // namespace kestrum
