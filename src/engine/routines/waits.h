#pragma once

#include <functional>

namespace kestrum {

// What a routine can `co_await`, besides another Routine, a RoutineHandle and a Tween. A wait only
// describes; any number of routines may share one. All but EndOfFrame last until a later frame.

struct NextFrame {};

// After the frame has been drawn.
struct EndOfFrame {};

// Until game time has passed its next multiple of kLength.
struct FixedStep {
  static constexpr double kLength = 0.02;
};

// Of game time.
struct Seconds {
  constexpr explicit Seconds(float seconds) : duration(seconds) {}
  float duration;
};

struct RealSeconds {
  constexpr explicit RealSeconds(float seconds) : duration(seconds) {}
  float duration;
};

// KeepWaiting is asked once a frame, from the next one.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

// GCC 12 destroys a lambda written inside a `co_await` expression twice. Captured pointers, Refs
// and numbers take no harm; give a lambda that captures anything else a name first.
class Until final : public CustomWait {
 public:
  explicit Until(std::function<bool()> condition) : isMet(std::move(condition)) {}
  bool KeepWaiting() override { return !isMet(); }

 private:
  std::function<bool()> isMet;
};

}  // namespace kestrum
