#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/text.h"

namespace kestrum {

// Covers the screen and locks the back key during a wait. It is not on the stack of boxes.
// Time-outs are in seconds of real time; one that fires hides the overlay and runs `action`.
class WaitingBox final : public Component {
 public:
  static constexpr float kDefaultTimeout = 40;

  // Shows the overlay.
  static WaitingBox& Setup();

  // Keeps the action of an earlier wait.
  void ShowWaiting(bool useTimeout = true);
  void ShowWaiting(float time);
  void ShowWaiting(float time, Action onTimeOut);
  // Cancels the time-out.
  void HideWaiting(bool isLockEscape = false);

  Action action;
  Ref<Text> msgText;

 private:
  void Started() override;
  void TimeOut(float time);

  static inline Ref<WaitingBox> instance;

  Tween _waitDispose;
};

}  // namespace kestrum
