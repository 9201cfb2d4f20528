#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace kestrum {

// Makes its node breathe between two scales while enabled, in game time, `scaleIn` first.
class ScaleInOut final : public Component {
 public:
  Vec3 scaleIn{1};
  Vec3 scaleOut{1};
  // Seconds from one to the other.
  float speed = 1;

 private:
  void Enabled() override;
  void Disabled() override;
  void Update() override;

  // Driven by hand: a new tween for each breath would allocate in an idle frame.
  Vec3 start{1};
  float elapsed = 0;
  bool inwards = true;
};

}  // namespace kestrum
