#pragma once

#include <filesystem>
#include <string>

#include "engine/time/date_time.h"

namespace kestrum {

// Facts about the real machine, for the hosts.

UtcTime MachineTime();
// Counts on while the machine sleeps, and can't be set.
Ticks TimeSinceBoot();
std::chrono::seconds MachineUtcOffset(UtcTime at);
// Such as "Linux 6.1.0 x86_64".
std::string MachineDescription();
// Makes the memory of a freed picture go back to the system instead of lingering in the heap.
void ReturnLargeBlocksWhenFreed();
// Where the user's programs keep their data.
std::filesystem::path UserDataFolder();

}  // namespace kestrum
