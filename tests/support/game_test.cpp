/*
 * Sets up and tears down the engine around each test and reads what it left in the transcript.
 * Restart replaces the engine while `host`, `line`, `transcript` and the data folder stay, which
 * is how a test plays several runs.
 */
#include "support/game_test.h"

#include <thread>

namespace kestrum {

using namespace std::chrono_literals;

GameTest::GameTest() {
  host.utcOffset = 7h;
  // 05:00 UTC plus the offset of seven hours makes noon.
  host.deviceTime = host.trustedTime = std::chrono::sys_days(2024y / 1 / 15) + 5h;
  line.app.dataFolder = data.Path();
  Restart();
}

GameTest::~GameTest() {
  // The engine ends first, so that an exception logged on its way out still fails the test in
  // Forget.
  game.reset();
  Forget();
}

void GameTest::Launch() {
  game->Launch(line.settings);
  Step();
}

void GameTest::Restart() {
  game.reset();
  game.emplace(host, line.app, transcript);
}

bool GameTest::AwaitOutside(const std::function<bool()>& done) {
  // The limit is real time, since game time runs on with the frames below.
  const auto giveUp = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(4ms);
    Step();
  }
  return true;
}

std::vector<std::string> GameTest::Logged(std::optional<LogLevel> level) const {
  std::vector<std::string> texts;
  for (LogLine& logged : transcript.Lines()) {
    if (!level || logged.level == level) texts.push_back(std::move(logged.text));
  }
  return texts;
}

int GameTest::TimesPlayed(const std::string& clip) const {
  return static_cast<int>(std::ranges::count(transcript.sounds, clip));
}

std::vector<std::string> GameTest::TakeExceptions() {
  // Copied before the lines are cleared.
  auto exceptions = Logged(LogLevel::Exception);
  transcript.TakeLines();
  transcript.sounds.clear();
  transcript.analytics.clear();
  transcript.attribution.clear();
  host.impacts.clear();
  return exceptions;
}

void GameTest::Forget() { EXPECT_THAT(TakeExceptions(), testing::IsEmpty()); }

}  // namespace kestrum
