#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace kestrum {

struct AnimatorState {
  std::string name;
  // In seconds; 0 for a still pose.
  float length = 0;
  bool loops = false;
  // Poses the animator's node for a `progress` from 0 to 1. May be empty.
  std::function<void(Node& node, float progress)> sample;
};

// Leads from any state of its layer to the state `to`, and uses the trigger up.
struct AnimatorTransition {
  std::string trigger;
  std::string to;
};

// Is in one state at a time, at first in the first.
struct AnimatorLayer {
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

// Any number of animators may share one. Later layers pose the node after earlier ones.
struct AnimatorController {
  std::vector<AnimatorLayer> layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Plays the states of a controller on its node. While it is not running it stands still, and what
// it is told meanwhile shows when it runs again.
class Animator final : public Component {
 public:
  struct StateInfo {
    std::string_view name;
    // How many times the state has run through; it goes on past 1, looping or not.
    float normalizedTime = 0;
  };

  explicit Animator(AnimatorControllerPtr first = nullptr) { SetController(std::move(first)); }

  const AnimatorControllerPtr& Controller() const { return controller; }
  // Every layer starts afresh.
  void SetController(AnimatorControllerPtr value);

  // A state that is current already goes on. An unknown one is logged.
  void Play(std::string_view state, int layer = 0);
  // A trigger stays set until it is reset or, in a later Update, a transition uses it.
  void SetTrigger(const std::string& trigger) { triggers.insert(trigger); }
  void ResetTrigger(const std::string& trigger) { triggers.erase(trigger); }

  // Has no name for a layer that does not exist.
  StateInfo CurrentState(int layer = 0) const;

  // On real time, whatever the time scale.
  bool unscaled = false;

 private:
  struct Playhead {
    const AnimatorState* state = nullptr;
    double elapsed = 0;
    // The last pose has been shown.
    bool finished = false;

    double NormalizedTime() const { return state->length > 0 ? elapsed / state->length : 1; }
  };

  void Update() override;
  void FollowTriggers();

  AnimatorControllerPtr controller;
  std::vector<Playhead> playheads;
  std::set<std::string> triggers;
};

}  // namespace kestrum
