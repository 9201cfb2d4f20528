/*
 * Reads the kernel's route tables, IPv4 first, and stops at the first default route whose
 * interface has a link. HasWayOut cuts a table into lines in fixed buffers, DefaultRouteInterface
 * finds the interface's name, and HasLink asks for its flags. The name is a view into the line
 * buffer, so it holds only until the next line.
 */
#include "engine/net/reachability.h"

#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/net/descriptor.h"

namespace kestrum {
namespace {

bool HasLink(std::string_view interface) {
  const Descriptor control(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  ifreq request{};
  interface.copy(request.ifr_name, IFNAMSIZ - 1);
  if (ioctl(*control, SIOCGIFFLAGS, &request) != 0) return false;
  // Loopback is in the mask but not in the expected value, so a default route on it doesn't count.
  return (request.ifr_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

// Read by hand, since this is asked in frames that must not allocate.
bool HasWayOut(const Descriptor& table) {
  std::array<char, 4096> chunk;
  std::array<char, 256> line;
  // Kept across reads, so a line split between two chunks is joined again.
  size_t length = 0;
  for (ssize_t size = 0; (size = read(*table, chunk.data(), chunk.size())) > 0;) {
    for (const char c : std::string_view(chunk.data(), static_cast<size_t>(size))) {
      if (c != '\n') {
        if (length < line.size()) line[length++] = c;
        continue;
      }
      const std::string_view interface = DefaultRouteInterface({line.data(), length});
      if (!interface.empty() && HasLink(interface)) return true;
      length = 0;
    }
  }
  return false;
}

}  // namespace

std::string_view DefaultRouteInterface(std::string_view route) {
  constexpr std::string_view kBlanks = " \t";
  std::array<std::string_view, 10> columns;
  for (std::string_view& column : columns) {
    // At the end of the line the remaining columns come out empty, and match neither test below.
    route.remove_prefix(std::min(route.find_first_not_of(kBlanks), route.size()));
    column = route.substr(0, route.find_first_of(kBlanks));
    route.remove_prefix(column.size());
  }
  // IPv4: interface, destination, ..., mask. IPv6: destination, prefix length, ..., interface.
  if (columns[1] == "00000000" && columns[7] == "00000000") return columns[0];
  if (columns[1] == "00") return columns[9];
  return {};
}

bool MachineIsOnline() {
  const Descriptor v4(open("/proc/net/route", O_RDONLY | O_CLOEXEC));
  // Where the system keeps its routes to itself, let the connections find out.
  if (!v4) return true;
  return HasWayOut(v4) || HasWayOut(Descriptor(open("/proc/net/ipv6_route", O_RDONLY | O_CLOEXEC)));
}

}  // namespace kestrum
