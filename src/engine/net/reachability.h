#pragma once

namespace kestrum {

// Whether the machine has a way to the internet. The game asks Host::IsOnline instead.
inline bool MachineIsOnline() { return true; }

}  // namespace kestrum
