/*
 * Builds routines that wait for time, a condition or an animation and then call back. Both
 * animation functions hand over to PlayThenCall, and the repeating ones test for their end after
 * each wait and before the action.
 */
#include <cmath>

#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/framework/animator_waits.h"
#include "game/framework/helper.h"

namespace kestrum {
namespace {

// A rotation and its negated quaternion are the same turn, hence the absolute value. The limit of
// 1 keeps a rounding error from making acos return NaN.
float DegreesBetween(Quat a, Quat b) {
  constexpr float kSame = 1 - 1e-6f;
  const float cosine = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return cosine > kSame ? 0 : glm::degrees(2 * std::acos(cosine));
}

// Takes its arguments by value, because the routine outlives the call that made it and references
// to temporaries would dangle.
Routine PlayThenCall(Ref<Animator> animator, std::string state, Action callBack) {
  auto finished = Vormick::AnimatorExt::PlayAndWait(*animator, state, 0);
  co_await finished;
  if (callBack) callBack();
}

}  // namespace

Routine Helper::StartAction(Action action, float time) {
  co_await Seconds(time);
  action();
}

Routine Helper::StartActionRealTime(Action action, float time) {
  co_await RealSeconds(time);
  action();
}

Routine Helper::StartAction(Action action, std::function<bool()> condition) {
  Until met(std::move(condition));
  co_await met;
  action();
}

Routine Helper::StartThread(Action action, std::function<bool()> conditionStop, Action actionStop,
                            float time) {
  for (;;) {
    co_await RealSeconds(time);
    // Tested after the wait, so the action never runs if the condition holds at the first check,
    // while actionStop still waits once.
    if (conditionStop()) break;
    action();
  }
  if (actionStop) actionStop();
}

Routine Helper::StartThread(Action action, float timeToStop, Action actionStop) {
  constexpr float kInterval = 0.02f;
  // With timeToStop 2 the action runs about 49 times, until the timer reaches 1. With 1 or less it
  // doesn't run at all.
  for (float timer = kInterval;; timer += kInterval) {
    co_await Seconds(kInterval);
    if (timer >= timeToStop - 1) break;
    action();
  }
  if (actionStop) actionStop();
}

Routine Helper::HandleActionPlayAndWait(Animator& animator, std::string param, Action callBack) {
  return PlayThenCall(animator, std::move(param), std::move(callBack));
}

// Not a coroutine itself, so the animator is looked up at the call and not when the routine
// starts.
Routine Helper::HandleActionPlayAndWait(Node& animated, std::string param, Action callBack) {
  return PlayThenCall(Require<Animator>(animated), std::move(param), std::move(callBack));
}

Routine Helper::DOLocalRotateQuaternion(Quat endValue, float speedRotate, Ref<Node> objLookAt,
                                        Action actionComplete) {
  constexpr float kCloseEnough = 8;
  for (;;) {
    co_await RealSeconds(Time::Delta());
    const Quat rotation = objLookAt->LocalRotation();
    // Each step covers a share of the remaining angle, so waiting for an exact match could take
    // very long. The node is left where it is, up to 8 degrees short. With a speedRotate of zero
    // it doesn't turn, and the loop goes on unless something else turns it.
    if (DegreesBetween(rotation, endValue) <= kCloseEnough) break;
    objLookAt->SetLocalRotation(
        glm::slerp(rotation, endValue, Clamp01(Time::Delta() * speedRotate)));
  }
  actionComplete();
}

}  // namespace kestrum
