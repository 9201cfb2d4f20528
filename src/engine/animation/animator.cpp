/*
 * Keeps one playhead per layer of the controller and advances them all in Update. Triggers are
 * followed first, so a state entered through one is posed in the same frame. Playheads point into
 * the controller's states, which the shared pointer keeps alive.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace kestrum {

void Animator::SetController(AnimatorControllerPtr value) {
  controller = std::move(value);
  triggers.clear();
  playheads.clear();
  if (!controller) return;
  // Throws when a layer has no states, since a playhead must always have one.
  for (const AnimatorLayer& layer : controller->layers) playheads.push_back({&layer.states.at(0)});
}

void Animator::Play(std::string_view state, int layer) {
  if (layer >= 0 && layer < std::ssize(playheads)) {
    for (const AnimatorState& candidate : controller->layers[layer].states) {
      if (candidate.name != state) continue;
      if (playheads[layer].state != &candidate) playheads[layer] = {&candidate};
      return;
    }
  }
  Log::Warning("{} has no state \"{}\" on layer {}; add it to its animator's controller",
               GetNode().Path(), state, layer);
}

Animator::StateInfo Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= std::ssize(playheads)) return {};
  const Playhead& playhead = playheads[layer];
  // The name is a view into the controller, so it must not outlive it.
  return {playhead.state->name, static_cast<float>(playhead.NormalizedTime())};
}

void Animator::FollowTriggers() {
  // Used triggers are reset after the last layer, so that one trigger can move several layers.
  // Within a layer, the first listed transition whose trigger is set wins.
  std::vector<std::string> used;
  for (int layer = 0; layer < std::ssize(playheads); ++layer) {
    for (const AnimatorTransition& transition : controller->layers[layer].transitions) {
      if (!triggers.contains(transition.trigger)) continue;
      Play(transition.to, layer);
      used.push_back(transition.trigger);
      break;
    }
  }
  for (const std::string& trigger : used) ResetTrigger(trigger);
}

void Animator::Update() {
  if (!triggers.empty()) FollowTriggers();
  for (Playhead& playhead : playheads) {
    // Runs on after the state has finished, so that CurrentState can report times past 1.
    playhead.elapsed += unscaled ? Time::RealDelta() : Time::Delta();
    const AnimatorState& state = *playhead.state;
    if (playhead.finished || !state.sample) continue;
    const double time = playhead.NormalizedTime();
    // A state that doesn't loop gets one last pose at exactly 1: with a length of 2 and 2.1
    // elapsed, the time is 1.05, and fmod alone would show 0.05. A still pose has time 1 from the
    // start, so it is shown once.
    playhead.finished = !state.loops && time >= 1;
    state.sample(GetNode(), playhead.finished ? 1 : static_cast<float>(std::fmod(time, 1)));
  }
}

}  // namespace kestrum
