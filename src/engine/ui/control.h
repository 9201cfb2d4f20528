#pragma once

#include "engine/scene/node.h"
#include "engine/ui/draw_state.h"
#include "engine/ui/pointer_events.h"

namespace kestrum {

// Something to click. It needs a raycast target on its node or below it. All of that sinks while
// the control is held, and turns dull while it is not interactable.
class Control : public Component, public PressHandler, public DrawModifier {
 public:
  // Its own switch, and those of the canvas groups around it.
  bool IsInteractable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Modify(DrawState& state) const override;

  bool interactable = true;
  // Off for a control that is only an area to tap.
  bool showsState = true;

 protected:
  // Only while interactable.
  virtual void Clicked() = 0;
  void Disabled() override { held = false; }

 private:
  void SetHeld(bool value);
  // From 0 at rest to 1 when fully pressed.
  float Sunk() const;

  bool held = false;
  double changedAt = -1;
};

}  // namespace kestrum
