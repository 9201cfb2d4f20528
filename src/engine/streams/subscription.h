#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/signal.h"

namespace kestrum {

// What a stream fails with.
using Failure = std::exception_ptr;
using FailureHandler = std::function<void(Failure)>;

// The exception inside `failure` when it is an E, else null. Valid as long as `failure` is.
template <class E>
const E* FailureAs(const Failure& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const E& exception) {
    return &exception;
  } catch (...) {
    return nullptr;
  }
}

// The FailureHandler of a subscriber that does not care.
inline void IgnoreFailure(const Failure&) {}

// One subscriber's place on one stream. Refs to it turn false as it ends; its memory is freed
// between calls, by AdvanceAll.
class SubscriptionState : public Object {
 public:
  SubscriptionState(Owner subscriber, FailureHandler failed, Action completed);

  // Takes `state` over until it has ended.
  static void Keep(std::unique_ptr<SubscriptionState> state);
  // Once a frame: runs the timers, and ends the subscriptions whose owner has gone.
  static void AdvanceAll();

  void Cancel();
  // A null `failure` is completion.
  void Finish(const Failure& failure);

  const Owner owner;
  Action everyFrame;
  std::vector<Action> cleanUps;

 private:
  FailureHandler onFailure;
  Action onCompleted;
};

// Refers to a subscription. Dropping the handle does not end it.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Ref<SubscriptionState> started) : state(started) {}

  bool IsActive() const { return state && state->owner; }
  // Nothing more is delivered. Harmless when it is not active.
  void Cancel() const {
    if (state) state->Cancel();
  }

 protected:
  Ref<SubscriptionState> state;
};

// The source's side of a subscription; cheap to copy and safe to keep. Once the subscription has
// ended, Next, Fail and Complete do nothing.
template <class T>
class Observer : public Subscription {
 public:
  using ValueHandler = std::function<void(const T&)>;

  Observer(Owner owner, ValueHandler onValue, FailureHandler onFailure, Action onCompleted) {
    auto made = std::make_unique<State>(owner, std::move(onFailure), std::move(onCompleted));
    made->onValue = std::move(onValue);
    state = made.get();
    SubscriptionState::Keep(std::move(made));
  }

  void Next(const T& value) const {
    if (!IsActive()) return;
    const ValueHandler& onValue = static_cast<State&>(*state).onValue;
    if (onValue) Guarded("a subscriber", [&] { onValue(value); });
  }
  void Fail(const Failure& failure) const {
    if (IsActive()) state->Finish(failure);
  }
  template <std::derived_from<std::exception> E>
  void Fail(const E& exception) const {
    Fail(std::make_exception_ptr(exception));
  }
  void Complete() const { Fail(Failure()); }
  // The one value, then completion.
  void Resolve(const T& value) const {
    Next(value);
    Complete();
  }

  // Runs `cleanUp` when the subscription ends in any way but with the Application; at once if it
  // has already ended.
  void OnEnd(Action cleanUp) const {
    if (state) return state->cleanUps.push_back(std::move(cleanUp));
    cleanUp();
  }
  // Runs `step` once a frame while the subscription lasts. Set it once.
  void EveryFrame(Action step) const {
    if (state) state->everyFrame = std::move(step);
  }

  // The subscriber's owner, for work that should end with it.
  Owner GetOwner() const { return state ? state->owner : nullptr; }
  // An owner that ends with the subscription.
  Owner Lifetime() const { return state; }

 private:
  struct State final : SubscriptionState {
    using SubscriptionState::SubscriptionState;
    ValueHandler onValue;
  };
};

}  // namespace kestrum
