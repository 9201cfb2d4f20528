/*
 * Turns a control's click into a signal that other code can connect to.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace kestrum {

class Button : public Control {
 public:
  Signal<> onClick;

 private:
  void Clicked() override { onClick.Emit(); }
};

}  // namespace kestrum
