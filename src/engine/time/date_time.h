#pragma once

#include <chrono>
#include <cstdint>

namespace kestrum {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// A date and time of day as a clock on the player's wall shows it.
using DateTime = std::chrono::local_time<Ticks>;
using UtcTime = std::chrono::sys_time<Ticks>;

class Calendar {
 public:
  // By the device's clock, which the player can set.
  static DateTime Now();
  // By a clock that does not follow changes to the device's.
  static DateTime TrustedNow();

  static DateTime ToLocal(UtcTime time);
  static UtcTime ToUtc(DateTime time);
};

}  // namespace kestrum
