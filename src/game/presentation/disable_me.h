#pragma once

#include "engine/scene/component.h"

namespace kestrum {

// Retires its node `time` seconds of game time after each time it is enabled.
class DisableMe final : public Component {
 public:
  // Back to SimplePool, instead of only being deactivated.
  bool isPool = false;
  float time = 0;

 private:
  void Enabled() override;
  void Leave();
};

}  // namespace kestrum
