#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace kestrum {

// A switch that each click turns over.
class Toggle final : public Control {
 public:
  bool IsOn() const { return isOn; }
  // Tells the listeners when that is a change.
  void SetOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    ShowState();
    onValueChanged.Emit(value);
  }

  Signal<bool> onValueChanged;
  // Active only while the toggle is on. Optional.
  Ref<Node> checkmark;

 private:
  void Created() override { ShowState(); }
  void Clicked() override { SetOn(!isOn); }
  void ShowState() {
    if (checkmark) checkmark->SetActive(isOn);
  }

  bool isOn = false;
};

}  // namespace kestrum
