/*
 * Checks how RunProgram turns flags and environment variables into a CommandLine, and which exit
 * code it gives. Parse calls it with a run that just stores the line it receives, so an empty line
 * in the Outcome means that the run was never reached. Codes are 0 for success, 2 for a bad flag
 * and 1 for a failure in the run.
 */
#include "game/framework/command_line.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

namespace kestrum {
namespace {

struct Outcome {
  int code = 0;
  std::optional<CommandLine> line;
};

Outcome Parse(Program program, std::vector<std::string> words) {
  // The first entry of argv is the program's name, not a flag.
  words.insert(words.begin(), "kestrum");
  std::vector<char*> argv;
  // argv points into the strings, so words must not change from here until RunProgram returns.
  for (std::string& word : words) argv.push_back(word.data());
  Outcome outcome;
  outcome.code = RunProgram(program, static_cast<int>(argv.size()), argv.data(),
                            [&](const CommandLine& line) { outcome.line = line; });
  return outcome;
}

TEST(CommandLineTest, FlagsAndTheirVariablesReachTheSettings) {
  setenv("KESTRUM_SERVER", "ws://from.variable", 1);
  setenv("KESTRUM_SHEET_HOST", "http://sheets", 1);
  const Outcome given = Parse(
      Program::Game, {"--data", "/tmp/d", "--levels", "/tmp/l", "--screen", "1080x2400", "--ads",
                      "no-fill", "--server", "ws://from.flag", "--showcase", "--verbose"});
  // The environment belongs to the whole process. It is cleared before the first assertion can
  // leave the test, and so that the plain run below sees defaults even if a variable was set
  // outside.
  for (const char* variable : {"KESTRUM_REMOTE_CONFIG", "KESTRUM_SERVER", "KESTRUM_SERVER_TEST",
                               "KESTRUM_SHEET_HOST", "KESTRUM_PING_TARGET"}) {
    unsetenv(variable);
  }
  ASSERT_EQ(given.code, 0);
  ASSERT_TRUE(given.line);
  const CommandLine& line = *given.line;
  EXPECT_EQ(line.app.dataFolder, "/tmp/d");
  EXPECT_EQ(line.app.levelFolder, "/tmp/l");
  EXPECT_EQ(line.screen, Vec2(1080, 2400));
  EXPECT_EQ(line.settings.ads, Settings::Ads::NoFill);
  EXPECT_EQ(line.settings.server, "ws://from.flag") << "a flag wins over its variable";
  EXPECT_EQ(line.settings.sheetHost, "http://sheets");
  EXPECT_TRUE(line.settings.showcase && line.app.verbose);

  const Outcome plain = Parse(Program::Game, {});
  ASSERT_TRUE(plain.line);
  EXPECT_EQ(plain.line->screen, kDefaultScreen);
  EXPECT_EQ(plain.line->settings.ads, Settings::Ads::Fill);
  for (const std::string* address :
       {&plain.line->settings.remoteConfig, &plain.line->settings.server,
        &plain.line->settings.serverTest, &plain.line->settings.sheetHost,
        &plain.line->settings.pingTarget}) {
    EXPECT_EQ(*address, "") << "no address has a default";
  }

  // The seed is a flag of the scripted player; the next test shows the game refusing it.
  const Outcome seeded = Parse(Program::ScriptedPlayer, {"--seed", "42"});
  ASSERT_TRUE(seeded.line);
  EXPECT_EQ(seeded.line->seed, 42);
}

TEST(CommandLineTest, ABadFlagStopsBeforeTheRun) {
  // The sizes fail for different reasons: one number, three numbers, and a well-formed size that
  // is not accepted.
  const std::vector<std::vector<std::string>> bad = {{"--bogus"},
                                                     {"--screen", "1080"},
                                                     {"--screen", "1080x2400x3"},
                                                     {"--screen", "100x100"},
                                                     {"--ads", "maybe"},
                                                     {"--seed", "1"}};
  for (const auto& words : bad) {
    SCOPED_TRACE(words.back());
    const Outcome outcome = Parse(Program::Game, words);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_FALSE(outcome.line);
  }

  std::string name = "kestrum";
  char* argv[] = {name.data()};
  // RunProgram must catch the exception itself and turn it into an exit code, here 1 and not the 2
  // of a bad flag.
  EXPECT_EQ(RunProgram(Program::Game, 1, argv,
                       [](const CommandLine&) { throw std::runtime_error("no display"); }),
            1)
      << "a failure in the run is one line and a non-zero exit";
}

}  // namespace
}  // namespace kestrum
