#pragma once

#include <chrono>
#include <cstdint>

namespace kestrum {

// The frame's two clocks, in seconds. Game time is real time multiplied by the time scale.
class Time {
 public:
  static float Delta();
  static float RealDelta();
  static double Game();
  static double Real();
  static int64_t Frame();

  // A new scale takes effect from the next frame.
  static float Scale();
  static void SetScale(float scale);

  static void BeginFrame(double realDelta);

  // A wait this close to its end has ended, so that thirty frames of 1/60 make half a second.
  static constexpr double kTolerance = 1e-5;
};

// For the clocks above and the timers on them, which count seconds in a double.
constexpr double InSeconds(std::chrono::duration<double> span) { return span.count(); }

}  // namespace kestrum
