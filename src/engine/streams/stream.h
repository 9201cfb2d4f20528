#pragma once

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/streams/subscription.h"
#include "engine/time/time.h"

namespace kestrum {

// The value of a stream that only says "now".
struct Pulse {
  bool operator==(const Pulse&) const = default;
};

class TimeoutError : public std::runtime_error {
 public:
  TimeoutError() : std::runtime_error("the stream gave no value in time") {}
};

// Values that arrive over time and may end in completion or a failure. A Stream is only a recipe,
// cheap to copy: every subscription runs it afresh. Main thread only.
//
//   RealInterval(1).Map([](Pulse) { return IsOnline(); }).Distinct().Subscribe(this, Show);
//
// An exception that escapes a function given to Create or to an operator fails the stream.
template <class T>
class Stream {
 public:
  using Element = T;
  using Source = std::function<void(Observer<T>)>;

  // `source` is called for each subscription.
  static Stream Create(Source source) { return Stream(std::move(source)); }
  // Gives `value` inside Subscribe, and completes.
  static Stream Just(T value = {}) {
    return Create([value = std::move(value)](Observer<T> out) { out.Resolve(value); });
  }

  // Lasts until the stream ends, it is cancelled or `owner` goes. A failure without a handler is
  // logged as a bug: pass IgnoreFailure to swallow it.
  Subscription Subscribe(Owner owner, std::function<void(const T&)> onValue,
                         FailureHandler onFailure = nullptr, Action onCompleted = nullptr) const {
    const Observer<T> observer(owner, std::move(onValue), std::move(onFailure),
                               std::move(onCompleted));
    Start(observer);
    return observer;
  }

  template <class Convert>
  auto Map(Convert convert) const {
    using Result = std::decay_t<std::invoke_result_t<Convert, const T&>>;
    return Through<Result>([convert](auto out, const T& value) { out.Next(convert(value)); });
  }

  Stream<Pulse> AsPulses() const {
    return Map([](const T&) { return Pulse{}; });
  }

  template <class Test>
  Stream Filter(Test keep) const {
    return Through<T>([keep](auto out, const T& value) {
      if (keep(value)) out.Next(value);
    });
  }

  // Drops a value that equals the one before it.
  Stream Distinct() const {
    return Through<T>([last = std::optional<T>()](auto out, const T& value) mutable {
      if (std::exchange(last, value) != value) out.Next(value);
    });
  }

  // Completes with the first value.
  Stream First() const {
    return Through<T>([taken = false](auto out, const T& value) mutable {
      if (!std::exchange(taken, true)) out.Resolve(value);
    });
  }

  // Waits for the first value, then goes on as the stream that `next` makes from it.
  template <class Next>
  auto Then(Next next) const {
    using Result = typename std::invoke_result_t<Next, const T&>::Element;
    return Stream<Result>::Create([first = First(), next](Observer<Result> out) {
      const auto started = std::make_shared<bool>(false);
      first.Feed(
          out,
          [=](const T& value) {
            *started = true;
            next(value).Relay(out);
          },
          [=] {
            if (!*started) out.Complete();
          });
    });
  }

  // Fails with TimeoutError unless a value or the end comes within `seconds` of game time.
  Stream Timeout(double seconds) const {
    return Create([from = *this, seconds](Observer<T> out) {
      const auto answered = std::make_shared<bool>(false);
      out.EveryFrame([=, deadline = Time::Game() + seconds] {
        if (!*answered && Time::Game() + Time::kTolerance >= deadline) out.Fail(TimeoutError());
      });
      from.Feed(out, [=](const T& value) {
        *answered = true;
        out.Next(value);
      });
    });
  }

  // Holds each value back for a frame, and drops it if a newer one comes meanwhile.
  Stream ThrottleFrame() const {
    struct Held {
      std::optional<T> value;
      int64_t frame = 0;
    };
    return Create([from = *this](Observer<T> out) {
      const auto held = std::make_shared<Held>();
      const auto release = [=] {
        if (const auto value = std::exchange(held->value, std::nullopt)) out.Next(*value);
      };
      out.EveryFrame([=] {
        if (Time::Frame() > held->frame) release();
      });
      from.Feed(
          out,
          [=](const T& value) {
            *held = {value, Time::Frame()};
          },
          [=] {
            release();
            out.Complete();
          });
    });
  }

  // True for copies of one stream.
  bool operator==(const Stream&) const = default;

 protected:
  explicit Stream(Source run) : source(std::make_shared<const Source>(std::move(run))) {}

 private:
  template <class>
  friend class Stream;

  void Start(Observer<T> observer) const {
    try {
      // A subscriber may drop this stream from inside the call.
      const auto kept = source;
      if (observer.IsActive()) (*kept)(observer);
    } catch (...) {
      observer.Fail(std::current_exception());
    }
  }

  // Subscribes for as long as `out` lasts, and passes failure and, by default, completion on to it.
  template <class Result, class OnValue>
  void Feed(Observer<Result> out, OnValue onValue, Action onCompleted = nullptr) const {
    const Observer<T> in(
        out.GetOwner(),
        [out, onValue = std::move(onValue)](const T& value) mutable {
          try {
            onValue(value);
          } catch (...) {
            out.Fail(std::current_exception());
          }
        },
        [out](const Failure& failure) { out.Fail(failure); },
        onCompleted ? std::move(onCompleted) : [out] { out.Complete(); });
    out.OnEnd([in] { in.Cancel(); });
    Start(in);
  }

  void Relay(Observer<T> out) const {
    Feed(out, [out](const T& value) { out.Next(value); });
  }

  // Each subscription gets its own copy of `step`, which is called as step(out, value).
  template <class Result, class Step>
  Stream<Result> Through(Step step) const {
    return Stream<Result>::Create([from = *this, step](Observer<Result> out) {
      from.Feed(out, [out, own = step](const T& value) mutable { own(out, value); });
    });
  }

  std::shared_ptr<const Source> source;
};

// A pulse every `seconds` of real time from the subscription on; at most one a frame.
Stream<Pulse> RealInterval(double seconds);

// One pulse after `seconds` of real time.
inline Stream<Pulse> RealTimer(double seconds) { return RealInterval(seconds).First(); }

}  // namespace kestrum
