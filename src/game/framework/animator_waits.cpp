/*
 * Polls an animator in two phases, first for the named state and then for IsReached. The helpers
 * set the animator going and return the wait to poll.
 */
#include "game/framework/animator_waits.h"

namespace kestrum::Vormick {

bool AnimationWait::KeepWaiting() {
  if (!animator) return false;
  if (!isWait) return !IsReached();
  isWait = !CorrectAnimationIsPlaying();
  // True even on the call that sees the state, so IsReached is first asked on the next one.
  return true;
}

WaitForAnimationToFinish AnimatorExt::PlayAndWait(Animator& animator,
                                                  const std::string& animationName, int layer) {
  animator.Play(animationName, layer);
  return {animator, animationName, layer};
}

WaitForAnimationToFinish AnimatorExt::SetTriggerAndWait(Animator& animator,
                                                        const std::string& animationName,
                                                        int layer) {
  animator.SetTrigger(animationName);
  return {animator, animationName, layer};
}

}  // namespace kestrum::Vormick
