#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "sdk/socket_io/json_encoder.h"

namespace kestrum {

// One WebSocket message of Socket.IO revision 5 over Engine.IO 4, root namespace, text only.
struct Packet {
  enum class Type {
    Invalid,
    // The transport's.
    Open,
    Close,
    Ping,
    Noop,
    // The namespace's.
    Connect,
    ConnectError,
    Disconnect,
    Event,
    Ack,
  };

  static constexpr size_t kMaxSize = 1 << 20;
  static constexpr int kMaxDepth = 64;

  // What a client sends, besides events.
  static constexpr const char* kPong = "3";
  static constexpr const char* kJoin = "40";
  static constexpr const char* kLeave = "41";

  // Takes any bytes. What it can't read is Invalid, except that an Ack with a readable number stays
  // an Ack, without arguments, so that its caller is not left waiting. Both have a `problem`.
  static Packet Parse(std::string_view text, const JsonEncoder& encoder);

  // Ask before parsing JSON text: copying or printing a value recurses as deep as it nests.
  static bool IsTooDeep(std::string_view text);

  // With an `id`, the event asks for an acknowledgement.
  static std::string FormatEvent(const std::string& event, JsonList arguments,
                                 std::optional<uint64_t> id, const JsonEncoder& encoder);

  Type type = Type::Invalid;
  // Never quotes the peer, so it is safe to log.
  std::string_view problem;
  // Open: the longest that a living server stays silent.
  std::chrono::milliseconds silenceLimit{};
  std::optional<uint64_t> id;
  std::string event;
  JsonList arguments;
};

}  // namespace kestrum
