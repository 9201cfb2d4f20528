#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tweens/ease.h"

namespace kestrum {

struct TweenState;

// Refers to a change over time. It plays from the moment it is made, on game time with a quadratic
// ease-out, until it completes, is killed or its target is destroyed; deactivation does not stop
// it. Of two tweens that write one value, the younger wins. Calls on an ended tween do nothing.
class Tween {
 public:
  Tween() = default;

  // The value starts from what `get` returns when the delay is over. Both functions are called
  // only while `target` lives.
  template <class Value, class Get, class Set>
  static Tween To(Owner target, Value end, float duration, Get get, Set set) {
    return Start(target, duration, [=, start = end](float progress, bool first) mutable {
      if (first) start = get();
      set(progress == 1 ? end : start + (end - start) * progress);
    });
  }

  // An empty sequence, to Append and Join to. Its parts follow its clock and end with it.
  static Tween Sequence(Owner target) { return Start(target, 0, nullptr); }

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // On real time, whatever the time scale.
  Tween Unscaled() const;
  // Not called for a tween that is killed, nor after `owner` has gone.
  Tween OnComplete(Owner owner, Action call) const;

  // After all that the sequence holds so far.
  Tween Append(Tween part) const;
  // Together with the part appended last.
  Tween Join(Tween part) const;

  bool IsPlaying() const;
  // Leaves the value where it is.
  void Kill() const;
  // A node and each of its components are separate targets.
  static void KillAll(Owner target);

  static void AdvanceAll();

 private:
  friend Tween CallAfter(Owner owner, float seconds, Action call);

  static Tween Start(Owner target, float duration, std::function<void(float, bool)> apply);

  Ref<TweenState> state;
};

// Calls `call` in a later frame, when that much game time (real time, with Unscaled) has passed.
// Kill cancels it; KillAll of the owner does too.
Tween CallAfter(Owner owner, float seconds, Action call);

}  // namespace kestrum
