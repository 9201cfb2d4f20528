#pragma once

#include "engine/streams/stream.h"

namespace kestrum {

// A value that is also a stream: of what it is at the subscription, then of every change.
// Copies share one value.
template <class T>
class ReactiveValue : public Stream<T> {
 public:
  ReactiveValue() : ReactiveValue(T{}) {}
  explicit ReactiveValue(T initial)
      : ReactiveValue(std::make_shared<State>(std::move(initial)), std::in_place) {}

  const T& Value() const { return state->value; }
  void SetValue(const T& value) {
    if (value == state->value) return;
    state->value = value;
    state->changed.Emit(value);
  }

 private:
  struct State {
    explicit State(T initial) : value(std::move(initial)) {}
    T value;
    Signal<const T&> changed;
  };

  ReactiveValue(std::shared_ptr<State> shared, std::in_place_t)
      : Stream<T>([shared](Observer<T> out) {
          shared->changed.Connect(out.Lifetime(), [out](const T& value) { out.Next(value); });
          out.Next(T(shared->value));
        }),
        state(shared) {}

  std::shared_ptr<State> state;
};

}  // namespace kestrum
