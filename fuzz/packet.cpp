// A Socket.IO message from the server, and the replies and pushed messages inside it.
#include "sdk/socket_io/packet.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/backend/replies.h"

using namespace kestrum;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (Packet::IsTooDeep(text)) return 0;
  const Packet packet = Packet::Parse(text, JsonEncoder{});
  for (const nlohmann::json& argument : packet.arguments) {
    const JsonValue value = JsonValue::Of(argument);
    ReadReply<MessageResponse>(value, Payload::Body);
    ReadReply<MessageResponse>(value, Payload::Whole);
    try {
      ReadPushedMessage(value);
    } catch (const JsonError&) {
      // Logged and dropped by the client.
    }
  }
  return 0;
}
