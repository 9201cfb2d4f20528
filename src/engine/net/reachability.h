#pragma once

#include <string_view>

namespace kestrum {

// True when a default route leads through an interface that has a link. Sends nothing.
// The game asks Host::IsOnline instead.
bool MachineIsOnline();

// For a line of the kernel's IPv4 or IPv6 route table; empty unless it is a default route.
std::string_view DefaultRouteInterface(std::string_view route);

}  // namespace kestrum
