#pragma once

#include "engine/host/host.h"
#include "engine/scene/component.h"
#include "engine/ui/draw_state.h"

namespace kestrum {

// Draws its node and all below it among the overlays, neither clipped nor tinted by what it hangs
// under. It still moves with its parent.
class Foreground : public Component, public DrawModifier {
 public:
  void Modify(DrawState& state) const override {
    state.overlay = true;
    state.sorting = sorting;
    state.clip = {Vec2(0), Host::Current().ScreenSize()};
    state.tint = kWhite;
  }

  Sorting sorting;
};

}  // namespace kestrum
