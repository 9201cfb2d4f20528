/*
 * Asks the system for the clocks, the time zone, its own description and the user's data folder,
 * and tunes the heap. The functions don't depend on one another.
 */
#include "engine/host/machine.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>

namespace kestrum {

using std::chrono::floor;
using std::chrono::seconds;

UtcTime MachineTime() { return floor<Ticks>(std::chrono::system_clock::now()); }

Ticks TimeSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return floor<Ticks>(seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
}

// The offset holds for the instant `at`, summer time included, and is 0 when the conversion fails.
seconds MachineUtcOffset(UtcTime at) {
  const time_t instant = floor<seconds>(at).time_since_epoch().count();
  tm local{};
  return seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

std::string MachineDescription() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

void ReturnLargeBlocksWhenFreed() {
  // Blocks from 256 KiB up get a mapping of their own, which free() returns directly. Setting this
  // also stops glibc from raising the threshold by itself.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 1 << 20);
}

std::filesystem::path UserDataFolder() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace kestrum
