/*
 * Turns the text of a WebSocket message into a Packet and builds the text of outgoing events.
 * Parse chooses by the first character; '4' leads on to ParseMessage, which chooses by the second
 * and has events and acknowledgements read by ParseValues. Failures travel as a `problem` in the
 * returned Packet, not as exceptions, and nesting is measured before the JSON is parsed.
 */
#include "sdk/socket_io/packet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace kestrum {
namespace {

using nlohmann::json;
using Type = Packet::Type;

// Caps each of the two spans, so a huge number from the server can't overflow their sum.
constexpr uint64_t kLongestHeartbeatMs = 24 * 3600 * 1000;

Packet Invalid(std::string_view problem) { return {.problem = problem}; }

Packet ParseOpen(std::string_view text) {
  if (Packet::IsTooDeep(text)) return Invalid("it nests too deeply");
  // With exceptions off, malformed text gives a discarded value. Like anything else that is no
  // object, it makes find return end(), which the check below turns into Invalid.
  const json handshake = json::parse(text, nullptr, false);
  Packet packet{.type = Type::Open};
  for (const char* key : {"pingInterval", "pingTimeout"}) {
    const auto span = handshake.find(key);
    if (span == handshake.end() || !span->is_number_unsigned()) {
      return Invalid("the handshake gives no heartbeat");
    }
    // An interval of 25000 and a time-out of 20000 make a limit of 45 seconds.
    packet.silenceLimit +=
        std::chrono::milliseconds(std::min(span->get<uint64_t>(), kLongestHeartbeatMs));
  }
  return packet;
}

// Reads "[id][values]".
Packet ParseValues(Type type, std::string_view text, const JsonEncoder& encoder) {
  Packet packet{.type = type};
  uint64_t id = 0;
  // "12[true]" gives the id 12 and leaves "[true]". Without leading digits, or with a number
  // beyond 64 bits, there is no id and the text stays whole for Decode.
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error == std::errc()) {
    packet.id = id;
    text.remove_prefix(static_cast<size_t>(rest - text.data()));
  }
  if (Packet::IsTooDeep(text)) {
    packet.problem = "it nests too deeply";
    return packet;
  }
  try {
    packet.arguments = encoder.Decode(text);
  } catch (const std::exception&) {
    packet.problem = "it holds no JSON array";
  }
  return packet;
}

Packet ParseEvent(std::string_view text, const JsonEncoder& encoder) {
  Packet packet = ParseValues(Type::Event, text, encoder);
  if (!packet.problem.empty()) return Invalid(packet.problem);
  JsonList& values = packet.arguments;
  if (values.empty() || !values.front().is_string()) return Invalid("the event has no name");
  packet.event = values.front().get<std::string>();
  // The name is no argument: ["move",1,2] becomes the event "move" with the arguments 1 and 2.
  values.erase(values.begin());
  return packet;
}

Packet ParseAck(std::string_view text, const JsonEncoder& encoder) {
  Packet packet = ParseValues(Type::Ack, text, encoder);
  if (!packet.id) return Invalid("the acknowledgement has no number");
  return packet;
}

// Reads "<kind>[/namespace,]...".
Packet ParseMessage(std::string_view text, const JsonEncoder& encoder) {
  if (text.empty()) return Invalid("the message is empty");
  const char kind = text.front();
  text.remove_prefix(1);
  if (text.starts_with("/,")) text.remove_prefix(2);
  if (text.starts_with('/')) return Invalid("it is for another namespace");
  switch (kind) {
    case '0': return {.type = Type::Connect};
    case '1': return {.type = Type::Disconnect};
    case '2': return ParseEvent(text, encoder);
    case '3': return ParseAck(text, encoder);
    case '4': return {.type = Type::ConnectError};
    case '5':
    case '6': return Invalid("binary attachments are not supported");
    default: return Invalid("its type is unknown");
  }
}

}  // namespace

// Brackets inside a string don't count, and a backslash there skips the next character, so an
// escaped quote doesn't end the string. 64 open levels pass; the 65th returns true.
bool Packet::IsTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Packet Packet::Parse(std::string_view text, const JsonEncoder& encoder) {
  if (text.empty()) return Invalid("it is empty");
  if (text.size() > kMaxSize) return Invalid("it is too large");
  switch (text.front()) {
    case '0': return ParseOpen(text.substr(1));
    case '1': return {.type = Type::Close};
    case '2': return {.type = Type::Ping};
    case '4': return ParseMessage(text.substr(1), encoder);
    case '6': return {.type = Type::Noop};
    default: return Invalid("its type is unknown");
  }
}

std::string Packet::FormatEvent(const std::string& event, JsonList arguments,
                                std::optional<uint64_t> id, const JsonEncoder& encoder) {
  // The name travels as the first array element: "move" with the argument 1 and the id 7 becomes
  // 427["move",1].
  arguments.emplace(arguments.begin(), event);
  return fmt::format("42{}{}", id ? std::to_string(*id) : "", encoder.Encode(arguments));
}

}  // namespace kestrum
