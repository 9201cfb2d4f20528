#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/ref.h"
#include "engine/routines/waits.h"

namespace kestrum {

class RoutineState;
class Tween;

// Refers to a started routine. Awaiting it waits until the routine has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineState> started) : state(started) {}

  bool IsRunning() const;
  // Harmless when it is not running. A routine that stops itself goes on to its next wait.
  void Stop() const;

 private:
  Ref<RoutineState> state;
};

// A sequence that is spread over frames. Calling the coroutine only makes it; it runs when it is
// given to Component::StartRoutine, or awaited by a running routine. Its arguments must outlive
// its waits: take them by value, and nodes and components as Refs.
class [[nodiscard]] Routine {
 public:
  // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
  struct promise_type {
    // A wait for something that has already ended does not suspend.
    struct Suspension : std::suspend_always {
      bool over = false;
      bool await_ready() const noexcept { return over; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Suspension await_transform(NextFrame);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(FixedStep);
    Suspension await_transform(Seconds wait);
    Suspension await_transform(RealSeconds wait);
    Suspension await_transform(CustomWait& wait);
    Suspension await_transform(CustomWait&& wait) { return await_transform(wait); }
    Suspension await_transform(RoutineHandle other);
    Suspension await_transform(Routine&& nested);
    Suspension await_transform(const Tween& tween);

    RoutineState* state = nullptr;
  };
  // NOLINTEND(readability-identifier-naming)

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class RoutineState;
  friend class Scheduler;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame made) : frame(made) {}

  Frame frame;
};

}  // namespace kestrum
