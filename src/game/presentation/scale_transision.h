#pragma once

#include "engine/scene/component.h"

namespace kestrum {

// Grows its node from nothing when enabled, and shrinks it away on request.
class ScaleTransision final : public Component {
 public:
  // Both move the scale by 5 a second of game time, so `duration` is the scale at which the growth
  // ends (before it snaps to 1) and at which the shrinking begins.
  Routine ScaleUp(float duration);
  // Ends by deactivating the node.
  Routine ScaleDown(float duration);

  // NOLINTNEXTLINE(bugprone-virtual-near-miss): a request, not the hook that follows deactivation.
  void Disable() { StartRoutine(ScaleDown(1)); }

  bool scaleOnEnable = true;

 private:
  void Enabled() override;
};

}  // namespace kestrum
