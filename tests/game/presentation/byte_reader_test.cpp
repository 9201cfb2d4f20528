#include "game/presentation/byte_reader.h"

#include <gtest/gtest.h>

namespace kestrum {
namespace {

TEST(ByteReader, ReadsRecords) {
  using Records = std::vector<ByteReader::Record>;
  const std::pair<const char*, Records> cases[] = {
      {"a,b\r\n\r\n\tĐ,,c", {{"a", "b"}, {"Đ", "", "c"}}},
      {"a,b,\n", {{"a", "b"}}},
      {R"(a,"b, ""c""","",d)", {{"a", "b, \"c\"", "", "d"}}},
      {R"(a\nb,"c\nd")", {{"a\nb", "c\nd"}}},
      {"\"a\nb\",c\nd", {{"a\nb", "c"}, {"d"}}},
      {"\"a\r\nb\"", {{"a\n\nb"}}},
      {"dropped\"a\",b", {{"a", "b"}}},
      {"a,\"\n\"\nb", {{"a"}, {}, {"b"}}},
      {"a\nb,\"never closed\nc", {{"a"}}},
  };
  for (const auto& [text, expected] : cases) {
    ByteReader reader(text);
    Records records;
    while (const auto* record = reader.ReadCSV()) records.push_back(*record);
    EXPECT_EQ(records, expected) << text;
  }
}

TEST(ByteReader, ReadsEntries) {
  ByteReader reader("// a = comment\nb = 1\n b = x=y\\nz \nno sign\n=c\nd=");
  EXPECT_EQ(reader.ReadDictionary(), (ByteReader::Entries{{"b", "x=y\nz"}}));
}

}  // namespace
}  // namespace kestrum
