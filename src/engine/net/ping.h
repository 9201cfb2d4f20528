#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/ref.h"

namespace kestrum {

// One measurement of the round trip to a host: an ICMP echo where the system allows that without
// privileges, else a TCP connect. It asks again until it has an answer or is destroyed.
class Ping final : public Object {
 public:
  // `address` is an IPv4 or IPv6 number. With anything else nothing is sent, and it is never done.
  explicit Ping(const std::string& address);
  ~Ping() override { abandoned.request_stop(); }

  // Changes only at the start of a frame.
  bool IsDone() const { return milliseconds.has_value(); }
  // -1 until it is done.
  int Milliseconds() const { return milliseconds.value_or(-1); }

 private:
  std::optional<int> milliseconds;
  std::stop_source abandoned;
};

}  // namespace kestrum
