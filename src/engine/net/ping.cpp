/*
 * Times a round trip to a numeric address on a background thread. The constructor parses the
 * address, and a Prober then asks by ICMP echo, or by TCP connect where it gets no ICMP socket,
 * until something answers. A stop request reaches it through one eventfd that is part of each
 * poll, so it cuts every wait short.
 */
#include "engine/net/ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>

#include "engine/core/main_thread.h"
#include "engine/net/descriptor.h"

namespace kestrum {
namespace {

using Clock = std::chrono::steady_clock;

// Both the longest wait for an answer and the spacing of attempts: one that fails after 300 ms is
// followed by a rest of 1700 ms.
constexpr int kAttemptMs = 2000;
constexpr const char* kTcpPort = "443";
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

class Prober {
 public:
  explicit Prober(const addrinfo& host) : target(host) {}

  std::optional<int> Measure(const std::stop_token& stop) const {
    // Nothing reads the eventfd, so once written it stays readable and later polls return at once.
    const std::stop_callback wake(stop, [this] { eventfd_write(*alarm, 1); });
    while (!stop.stop_requested()) {
      const Clock::time_point start = Clock::now();
      const bool answered = Ask();
      const auto took = std::chrono::round<std::chrono::milliseconds>(Clock::now() - start);
      if (answered) return static_cast<int>(took.count());
      pollfd rest{*alarm, POLLIN};
      // A negative timeout would make poll wait forever, so an attempt of 2003 ms gives 0, not -3.
      poll(&rest, 1, std::max(0, kAttemptMs - static_cast<int>(took.count())));
    }
    return std::nullopt;
  }

 private:
  bool Ask() const {
    const bool isV4 = target.ai_family == AF_INET;
    const Descriptor icmp(socket(target.ai_family, SOCK_DGRAM | kSocketFlags,
                                 isV4 ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6}));
    return icmp ? Echo(icmp, isV4 ? ICMP_ECHO : ICMP6_ECHO_REQUEST) : Knock();
  }

  // The system fills in the identifier and the checksum, and hands back only our own reply.
  bool Echo(const Descriptor& icmp, uint8_t type) const {
    // An echo header: the type, then zeros.
    std::array<uint8_t, sizeof(icmphdr)> packet{type};
    return sendto(*icmp, packet.data(), packet.size(), 0, target.ai_addr, target.ai_addrlen) > 0 &&
           Await(icmp, POLLIN) && recv(*icmp, packet.data(), packet.size(), 0) > 0;
  }

  // A refusal has made the round trip too.
  bool Knock() const {
    const Descriptor tcp(socket(target.ai_family, SOCK_STREAM | kSocketFlags, 0));
    int error = connect(*tcp, target.ai_addr, target.ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS && Await(tcp, POLLOUT)) {
      socklen_t size = sizeof error;
      getsockopt(*tcp, SOL_SOCKET, SO_ERROR, &error, &size);
    }
    return error == 0 || error == ECONNREFUSED;
  }

  // False on a timeout or a stop. An error on the socket counts as an event, so that Knock can
  // read a refusal.
  bool Await(const Descriptor& probe, short event) const {
    std::array<pollfd, 2> watched{{{*probe, event}, {*alarm, POLLIN}}};
    return poll(watched.data(), watched.size(), kAttemptMs) > 0 && watched[0].revents != 0;
  }

  const addrinfo& target;
  Descriptor alarm{eventfd(0, EFD_CLOEXEC)};
};

}  // namespace

Ping::Ping(const std::string& address) {
  if (address.empty()) return;
  const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), kTcpPort, &hints, &found) != 0) {
    Log::Error("Can't ping \"{}\": give an IP address, such as 192.0.2.1", address);
    return;
  }
  RunInBackground(
      this, kNetworkPatience,
      [target = std::shared_ptr<addrinfo>(found, freeaddrinfo),
       either = abandoned](const std::stop_token& exiting) mutable {
        // `either` shares its state with `abandoned`, so the destructor and `exiting` both end
        // Measure.
        const std::stop_callback forward(exiting, [&] { either.request_stop(); });
        return Prober(*target).Measure(either.get_token());
      },
      [this](std::optional<int> measured) { milliseconds = measured; });
}

}  // namespace kestrum
