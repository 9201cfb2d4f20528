/*
 * Checks the path from CSV text to typed data: two parsers that turn text into rows keyed by
 * header, the filling of described structs from such rows, and the download of sheets. The parser
 * tests compare whole tables. The download tests talk to a local HTTP server that takes the place
 * of the sheet host, so requests, redirects and failures can be examined. A failed download gives
 * an empty table and an error in the log.
 */
#include "game/online_config/csv_online_reader.h"

#include "game/puzzle/get_type_level.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(CsvReader, ReadNewUnderstandsQuotesAndKeepsEveryLine) {
  const std::pair<const char*, CsvTable> cases[] = {
      {"", {}},
      {"a,b", {}},
      {"a,b\r\n 1 ,2\r\n3\n", {{{"a", " 1 "}, {"b", "2"}}, {{"a", "3"}}, {{"a", ""}}}},
      {"a,\"b\"\n\"x,\ny\",\"say \"\"hi\"\" now\"", {{{"a", "x,\ny"}, {"b", "say \"hi\" now"}}}},
      {"a,b\n\"\",\"\"\"x\"\"\"", {{{"a", ""}, {"b", "x"}}}},
      {"a,a\n1,2", {{{"a", "1"}}}},
      {"a\n1\n\"never closed", {{{"a", "1"}}}},
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(CSVOnlineReader::ReadNew(text), table) << text;
  // A row with more cells than the header throws, while Read drops the extra ones.
  EXPECT_THROW(CSVOnlineReader::ReadNew("a,b\n1,2,3"), std::out_of_range);
}

TEST(CsvReader, ReadSplitsPlainly) {
  const CsvTable expected = {{{"a", "3"}, {"b", "\"2\""}}, {{"a", "4"}}};
  // Quotes are removed from the header but kept in the cells. A row whose first cell is empty is
  // skipped, and the final line break adds no row.
  EXPECT_EQ(CSVOnlineReader::Read("a,\"b\",a\r\n1,\"2\",3,extra\r\n,skipped\n4\n"), expected);
}

TEST(CsvReader, AShortTextCannotFillMemory) {
  std::string text(1 << 20, 'n');
  // Each row stores its own copy of the header as key. About 1.2 MB of text would thus grow to
  // 100,000 times 1 MiB, some 100 GB, so both parsers have to refuse.
  for (int row = 0; row < 100'000; ++row) text += "\n1";
  EXPECT_THROW(CSVOnlineReader::ReadNew(text), std::length_error);
  EXPECT_THROW(CSVOnlineReader::Read(text), std::length_error);
}

struct Doubled {
  // Doubling makes the use of Parse visible: the cell 4 arrives as 8. For text that is not a
  // number std::stoi throws.
  static Doubled Parse(const std::string& text) { return {2 * std::stoi(text)}; }
  int value = 0;
};

struct Monster {
  int Speed() const { return speed; }
  void SetSpeed(int value) { speed = value; }

  int lives = 1;
  float size = 1;
  double weight = 0;
  int64_t id = 0;
  bool flies = false;
  std::string name;
  Doubled power;
  int speed = 0;
  static inline int herd = 0;
};
// Only members listed here can be found by name. speed is left out, so it is reached through the
// pair Speed and SetSpeed alone.
BOOST_DESCRIBE_STRUCT(Monster, (),
                      (lives, size, weight, id, flies, name, power, herd, Speed, SetSpeed))

using CsvRecordsTest = GameTest;

TEST_F(CsvRecordsTest, CellsFillFieldsByName) {
  auto monster = CSVOnlineReader::Create<Monster>({{"lives", " 12"},
                                                   {"size", "1.5"},
                                                   {"weight", "2.25"},
                                                   {"id", " -9000000000"},
                                                   {"flies", "TRUE"},
                                                   {"name", "12"},
                                                   {"power", "4"},
                                                   {"herd", "9"}});
  // Neither 3x nor weak can be converted, so lives stays 12 and power stays 8. Names are matched
  // with case, so Name does not touch name.
  CSVOnlineReader::Populate(monster, {{"lives", "3x"}, {"power", "weak"}, {"Name", "other"}});
  EXPECT_EQ(std::tie(monster.lives, monster.size, monster.flies, monster.name, monster.power.value),
            std::tuple(12, 1.5f, true, "12", 8));
  EXPECT_EQ(std::tie(monster.weight, monster.id), std::tuple(2.25, -9'000'000'000));
  EXPECT_EQ(Monster::herd, 9);
  EXPECT_THAT(Logged(LogLevel::Info), Contains(HasSubstr("lives")));

  CSVOnlineReader::SetFieldValue(monster, "lives", 5);
  CSVOnlineReader::SetPropertyValue(monster, "Speed", 6);
  EXPECT_EQ(std::any_cast<int>(CSVOnlineReader::GetFieldValue(monster, "lives")), 5);
  EXPECT_EQ(std::any_cast<int>(CSVOnlineReader::GetPropertyValue(monster, "Speed")), 6);
  // Speed is a pair of accessors, not a field, so the field lookup comes back empty.
  EXPECT_FALSE(CSVOnlineReader::GetFieldValue(monster, "Speed").has_value());
}

class SheetTest : public GameTest {
 protected:
  SheetTest() { Settings::Current().sheetHost = web.Address("/"); }

  HttpServer web;
};

TEST_F(SheetTest, LevelTypesComeFromTheSheetThroughARedirect) {
  web.Serve("/spreadsheets/d/a%2Fb%26c/export", {.status = 307, .headers = {"Location: /file"}});
  web.Serve("/file", {"Boom,CageLevel,Sleep Level,Egg Level,LockStandLevel\r\n"
                      "3,5,7,9,11\r\n"
                      "4,6,,10,12"});
  auto& tool = Node::Create("Tool").Add<GetTypeLevel>();
  tool.sheetID = 42;
  tool.LoadData("a/b&c");

  // The slash and the ampersand in the id have to be escaped, or they would split the path and the
  // query. The gid is the tool's sheetID.
  EXPECT_EQ(web.Requests().front(),
            "/spreadsheets/d/a%2Fb%26c/export?format=csv&id=a%2Fb%26c&gid=42");
  EXPECT_THAT(tool.lsLevelType.cageLevel, ElementsAre(5, 6));
  // The second row's cell in this column is empty and counts as 0, which keeps the rows of all
  // columns aligned.
  EXPECT_THAT(tool.lsLevelType.sleepLevel, ElementsAre(7, 0));
  EXPECT_THAT(tool.lsLevelType.lockStandLevel, ElementsAre(11, 0));

  tool.LoadData("a/b&c");
  // The level lists grow with each load, so the values 3 and 4 appear twice. lsScanLevels holds
  // only the last load, and that one failed.
  tool.LoadData("missing");
  EXPECT_THAT(tool.lsScanLevels, IsEmpty());
  EXPECT_THAT(tool.lsLevelType.boomLevel, ElementsAre(3, 4, 3, 4));
}

// Both bodies would parse as a table with one row, so the status and the start of the page have to
// be checked before parsing. An empty host is reported as an error too.
TEST_F(SheetTest, AFailedDownloadIsLoggedAndNeverReadAsData) {
  web.Serve("/spreadsheets/d/broken/export", {"a\nerror page", 500});
  web.Serve("/spreadsheets/d/private/export", {"<!DOCTYPE html>\nSign in"});
  EXPECT_THAT(CSVOnlineReader::ReadGSheet("broken", 0), IsEmpty());
  EXPECT_THAT(CSVOnlineReader::ReadGSheet("private", 0), IsEmpty());
  Settings::Current().sheetHost.clear();
  EXPECT_THAT(CSVOnlineReader::ReadGSheet("any", 0), IsEmpty());
  EXPECT_THAT(Logged(LogLevel::Error),
              ElementsAre(HasSubstr("500"), HasSubstr("web page"), HasSubstr("--sheet-host")));
}

}  // namespace
}  // namespace kestrum
