// The scripted player's commands, as a program outside would send them.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "drive/script.h"
#include "support/folders.h"

namespace kestrum {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using json = nlohmann::json;

// Runs a whole script in one call and parses each line it wrote. An answer that isn't valid JSON
// makes json::parse throw, which fails the test. Saved values live in `data`, so two calls with
// the same folder see each other's prefs.
std::vector<json> Play(const std::filesystem::path& data, const std::string& script) {
  CommandLine line;
  line.app.dataFolder = data;
  std::istringstream commands(script);
  std::ostringstream answers;
  RunScript(line, commands, answers);
  std::vector<json> parsed;
  std::istringstream lines(answers.str());
  for (std::string answer; std::getline(lines, answer);) parsed.push_back(json::parse(answer));
  return parsed;
}

TEST(DriveTest, EachCommandGetsOneLineAndABadOneSaysWhy) {
  const TempFolder data;
  const std::vector<json> answers = Play(data.Path(),
                                         "pref probe 7\n"
                                         "pref nothing\n"
                                         "jump\n"
                                         "step -1\n"
                                         "down 10\n"
                                         "key Q\n"
                                         "online maybe\n"
                                         "pref probe [1]\n"
                                         "step 0\n"
                                         "tree\n"
                                         "drain\n");
  // Eleven commands give eleven answers, so an answer's index is that of its command: 0 and 1 are
  // the first two prefs, 2 to 7 run from `jump` to the list value `[1]`, and 8 to 10 are `step 0`,
  // `tree` and `drain`.
  ASSERT_EQ(answers.size(), 11);
  EXPECT_EQ(answers[0], json({{"value", 7}}));
  EXPECT_EQ(answers[1], json({{"value", nullptr}}));
  // An error takes the place of the normal answer, and the script goes on with the next command.
  for (int i = 2; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(answers[i].contains("error") && answers[i]["error"].is_string());
  }

  const json& step = answers[8];
  EXPECT_TRUE(step["scene"].is_string());
  EXPECT_EQ(step["timeScale"], 1);
  EXPECT_EQ(step["quit"], false);

  const json& nodes = answers[9]["nodes"];
  ASSERT_THAT(nodes, Not(IsEmpty()));
  // These four members are present whatever the node carries; DescribeNode adds others by
  // component, so they aren't checked here. The rectangle is a corner and a size, hence four
  // numbers.
  for (const json& node : nodes) {
    EXPECT_TRUE(node["path"].is_string() && node["name"].is_string());
    EXPECT_TRUE(node["components"].is_array());
    EXPECT_EQ(node["rect"].size(), 4);
  }

  const json& drained = answers[10];
  for (const char* member : {"log", "sounds", "haptics", "analytics", "attribution"}) {
    EXPECT_TRUE(drained[member].is_array()) << member;
  }
  // The six refused commands must not show up as exceptions in the game's own log. An empty log
  // passes too.
  EXPECT_THAT(
      drained["log"],
      Each(testing::Truly([](const json& entry) { return entry["level"] != "exception"; })));

  // What was written before the launch was saved, and a bad value changed nothing.
  EXPECT_THAT(Play(data.Path(), "pref probe\n"), ElementsAre(json({{"value", 7}})));
}

}  // namespace
}  // namespace kestrum
