/*
 * Feeds text to Packet::Parse and looks at the packet that comes out. Good input includes an event
 * made by Packet::FormatEvent; bad input has to yield an Invalid packet with a stated problem.
 */
#include "sdk/socket_io/packet.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace kestrum {
namespace {

using Type = Packet::Type;

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Packet, ReadsWhatAServerSends) {
  const JsonEncoder encoder;
  // The limit is the sum of both values, 25 + 20.
  EXPECT_EQ(Packet::Parse(R"(0{"pingInterval":25,"pingTimeout":20})", encoder).silenceLimit.count(),
            45);

  // Brackets inside a string are no nesting, and the leading quote gets escaped in the JSON, so
  // the string must return unchanged.
  const std::string brackets = "\"" + std::string(100, '[');
  const std::string text = Packet::FormatEvent("say", {brackets, "\xff"}, 12, encoder);
  const Packet event = Packet::Parse(text, encoder);
  EXPECT_EQ(event.type, Type::Event);
  EXPECT_EQ(event.id, 12u);
  EXPECT_EQ(event.event, "say");
  EXPECT_EQ(event.arguments, (JsonList{brackets, "\uFFFD"}));

  EXPECT_EQ(Packet::Parse("43/,7" + Nested(Packet::kMaxDepth), encoder).arguments.size(), 1u);
}

TEST(Packet, RefusesAnythingElse) {
  // Several cases lie just past a limit: the nested one adds its own array around kMaxDepth
  // levels, and the long string has six more characters around its kMaxSize.
  const std::string cases[] = {
      "",
      "9",
      "4",
      "49",
      "0",
      "0[]",
      R"(0{"pingInterval":-1,"pingTimeout":1})",
      "0" + Nested(100'000),
      "42",
      "42[]",
      "42[1]",
      R"(42{"a":1})",
      R"(42["a")",
      R"(42["a",1e999])",
      "42[\"\xff\"]",
      R"(42/admin,["a"])",
      R"(42["a",)" + Nested(Packet::kMaxDepth) + "]",
      R"(42[")" + std::string(Packet::kMaxSize, 'a') + R"("])",
      "43[]",
      "4399999999999999999999999[]",
      R"(451-["a",{"_placeholder":true,"num":0}])",
  };
  for (const std::string& text : cases) {
    const Packet packet = Packet::Parse(text, JsonEncoder());
    // One case is longer than kMaxSize, so only its start goes into the message.
    EXPECT_EQ(packet.type, Type::Invalid) << text.substr(0, 60);
    EXPECT_NE(packet.problem, "") << text.substr(0, 60);
  }
}

}  // namespace
}  // namespace kestrum
