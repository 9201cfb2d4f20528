#pragma once

#include "engine/core/signal.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace kestrum {

// Moves `content` inside its parent, the viewport. It coasts after a flick and springs back from
// beyond an edge, on real time. Disabling it ends the drag and the coasting.
class ScrollView : public LayoutController, public DragHandler {
 public:
  ScrollView() : LayoutController(Pass::Scroll) {}

  // 0 shows the left or the bottom end and 1 the right or the top. Along an axis on which the
  // content fits, it reads 0 and writing it changes nothing.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float normalized) { ScrollTo(0, normalized); }
  void SetVerticalPosition(float normalized) { ScrollTo(1, normalized); }
  void StopMovement() { velocity = Vec2(0); }

  void OnGrab() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnWheel(float notches) override;
  void Arrange() override;

  Ref<Node> content;
  bool horizontal = false;
  bool vertical = false;
  // Gives the normalized position in each frame in which it has changed, by whatever means.
  Signal<Vec2> onValueChanged;

 protected:
  void Disabled() override;

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  // The anchored positions at which the content leaves no gap in the viewport.
  Rect Range() const;
  void ScrollTo(int axis, float normalized);
  void Move(float step);

  bool dragging = false;
  Vec2 grabOffset{0};
  Vec2 velocity{0};
  Vec2 lastPosition{0};
  Vec2 reported{0};
};

}  // namespace kestrum
