#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/player.h"
#include "drive/virtual_game.h"
#include "support/folders.h"

namespace kestrum {

// A running engine over an empty data folder, at noon on 15 January 2024 in UTC+7. The game itself
// runs only after Launch. A log line of level `exception` fails the test.
class GameTest : public testing::Test, public Player {
 protected:
  GameTest();
  ~GameTest() override;

  // Starts the game with `line.settings` and runs its first frame. Preferences written before stay.
  void Launch();
  // Ends the run and starts the engine again, over the same data folder and with `line`.
  void Restart();
  void Relaunch() {
    Restart();
    Launch();
  }

  void Step(double seconds = 0) override { game->Step(seconds); }
  // For what a server or a thread does in its own time: runs frames, a few times faster than the
  // machine's clock, until `done`. False when it has given up.
  bool AwaitOutside(const std::function<bool()>& done);

  // The texts logged so far, at that level or at any.
  std::vector<std::string> Logged(std::optional<LogLevel> level = std::nullopt) const;
  int TimesPlayed(const std::string& clip) const;
  // Empties the transcript and the haptics, and returns the `exception` lines, which are thereby
  // excused.
  std::vector<std::string> TakeExceptions();
  // Empties the transcript and the haptics.
  void Forget();

  TempFolder data;
  CommandLine line;
  Transcript transcript;
  VirtualHost host;
  std::optional<VirtualGame> game;

 private:
  void Send(InputEvent event) override { host.Send(std::move(event)); }
};

}  // namespace kestrum
