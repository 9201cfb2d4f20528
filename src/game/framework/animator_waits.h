#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/routines/waits.h"

namespace kestrum::Vormick {

// Waits until it has seen the named state on the layer, and from the next frame on until whatever
// state is then current has come far enough. It also ends when the animator is destroyed.
class AnimationWait : public CustomWait {
 public:
  AnimationWait(Animator& watched, std::string stateName, int layer)
      : animationName(std::move(stateName)), animator(watched), layerIndex(layer) {}

  bool KeepWaiting() final;

 protected:
  Animator::StateInfo StateInfo() const { return animator->CurrentState(layerIndex); }

 private:
  bool CorrectAnimationIsPlaying() const { return StateInfo().name == animationName; }
  // Whatever state is current has come far enough.
  virtual bool IsReached() const = 0;

  std::string animationName;
  Ref<Animator> animator;
  int layerIndex;
  bool isWait = true;
};

class WaitForAnimationToStart final : public AnimationWait {
 public:
  using AnimationWait::AnimationWait;

 private:
  bool AnimationStarted() const { return StateInfo().normalizedTime > 0; }
  bool IsReached() const override { return AnimationStarted(); }
};

class WaitForAnimationToFinish final : public AnimationWait {
 public:
  using AnimationWait::AnimationWait;

 private:
  bool AnimationIsDone() const { return StateInfo().normalizedTime >= 1; }
  bool IsReached() const override { return AnimationIsDone(); }
};

struct AnimatorExt {
  static WaitForAnimationToFinish PlayAndWait(Animator& animator, const std::string& animationName,
                                              int layer);
  // The trigger has the name of the state that it leads to.
  static WaitForAnimationToFinish SetTriggerAndWait(Animator& animator,
                                                    const std::string& animationName, int layer);
};

}  // namespace kestrum::Vormick
