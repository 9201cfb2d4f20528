#pragma once

#include <vector>

#include "engine/streams/stream.h"

namespace kestrum {

// Which values a subject keeps for those who subscribe late.
enum class Retention { None, Result, All };

// A stream that is fed by hand. Copies share one stream, so a holder can replace its subject while
// others still listen to the old one. After its end it ignores what it is fed, and a late
// subscriber gets that end at once.
template <class T, Retention kRetention = Retention::None>
class Subject : public Stream<T> {
 public:
  Subject() : Subject(std::make_shared<State>()) {}

  void Next(const T& value = {}) const {
    if (state->ended) return;
    if constexpr (kRetention == Retention::Result) state->kept.clear();
    if constexpr (kRetention != Retention::None) state->kept.push_back(value);
    if constexpr (kRetention != Retention::Result) state->values.Emit(value);
  }
  void Fail(const Failure& failure) const { End(state, failure); }
  template <std::derived_from<std::exception> E>
  void Fail(const E& exception) const {
    Fail(std::make_exception_ptr(exception));
  }
  void Complete() const { End(state, nullptr); }
  // The value, then completion.
  void Resolve(const T& value = {}) const {
    const Subject self = *this;
    self.Next(value);
    self.Complete();
  }

 private:
  struct State {
    Signal<const T&> values;
    Signal<> ending;
    std::vector<T> kept;
    Failure failure;
    bool ended = false;
  };

  explicit Subject(std::shared_ptr<State> shared)
      : Stream<T>([shared](Observer<T> out) { Admit(*shared, out); }), state(shared) {}

  static void Admit(State& state, Observer<T> out) {
    if constexpr (kRetention == Retention::All) {
      for (size_t i = 0; i < state.kept.size(); ++i) out.Next(T(state.kept[i]));
    }
    const auto end = [&state, out] {
      if (kRetention == Retention::Result && !state.failure && !state.kept.empty()) {
        out.Next(state.kept.back());
      }
      out.Fail(state.failure);
    };
    if (state.ended) return end();
    state.values.Connect(out.Lifetime(), [out](const T& value) { out.Next(value); });
    state.ending.Connect(out.Lifetime(), end);
  }

  // Takes its own share of the state, which a subscriber may otherwise free.
  static void End(std::shared_ptr<State> state, const Failure& failure) {
    if (std::exchange(state->ended, true)) return;
    state->failure = failure;
    state->ending.Emit();
  }

  std::shared_ptr<State> state;
};

// Gives only its last value, when it completes, to early and late subscribers alike.
template <class T>
using ResultSubject = Subject<T, Retention::Result>;

// Gives a late subscriber every value so far.
template <class T>
using ReplaySubject = Subject<T, Retention::All>;

}  // namespace kestrum
