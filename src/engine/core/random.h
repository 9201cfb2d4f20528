#pragma once

#include <cstdint>

namespace kestrum {

// One uniform generator for the whole game, seeded by the Host, so that a seed replays a run.
class Random {
 public:
  // From `first` up to but not including `end`; `first` when the range is empty.
  static int Range(int first, int end);
  // Both ends included.
  static float Range(float low, float high);
  // For a generator of the caller's own.
  static uint32_t Seed();
};

}  // namespace kestrum
