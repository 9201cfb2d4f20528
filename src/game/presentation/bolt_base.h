#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace kestrum {

// Plays the animator's state `name` when it first runs.
class BoltBase final : public Component {
 public:
  Ref<Animator> animator;
  std::string name;

 private:
  void Started() override { animator->Play(name); }
};

}  // namespace kestrum
