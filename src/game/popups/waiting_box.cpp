/*
 * Shows and hides the waiting overlay and drives its single time-out. Showing locks the back key;
 * hiding sets that lock as asked and cancels the pending time-out, so its action doesn't run.
 */
#include "game/popups/waiting_box.h"

#include "game/framework/path_prefabs.h"
#include "game/popups/box_controller.h"
#include "game/popups/make_once.h"
#include "game/presentation/localization.h"

namespace kestrum {
namespace {

void LockEscape(bool locked) {
  if (const auto controller = BoxController::Instance()) controller->isLockEscape = locked;
}

}  // namespace

WaitingBox& WaitingBox::Setup() {
  MakeOnce(instance, PathPrefabs::WAITING_BOX);
  instance->GetNode().SetActive(true);
  return *instance;
}

void WaitingBox::Started() { msgText->text = Localization::Get("LOADING"); }

void WaitingBox::ShowWaiting(bool useTimeout) {
  LockEscape(true);
  GetNode().SetActive(true);
  Tween::KillAll(msgText);
  if (useTimeout) TimeOut(kDefaultTimeout);
}

void WaitingBox::ShowWaiting(float time) {
  action = nullptr;
  ShowWaiting(false);
  TimeOut(time);
}

void WaitingBox::ShowWaiting(float time, Action onTimeOut) {
  ShowWaiting(time);
  // Stored only now, because the call above clears the action.
  action = std::move(onTimeOut);
  Log::Info("stop all waitingbox");
}

void WaitingBox::HideWaiting(bool isLockEscape) {
  LockEscape(isLockEscape);
  GetNode().SetActive(false);
  _waitDispose.Kill();
}

void WaitingBox::TimeOut(float time) {
  // One time-out at most is pending; a new one replaces the old.
  _waitDispose.Kill();
  _waitDispose = CallAfter(this, time, [this] {
    Log::Info("TimeOut");
    // Hidden before the action runs, so that an action which begins another wait isn't undone.
    HideWaiting(false);
    // A copy, since it may begin another wait with another action.
    if (const Action onTimeOut = action) onTimeOut();
  });
  _waitDispose.Unscaled();
}

}  // namespace kestrum
