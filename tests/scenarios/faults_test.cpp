// The game under abuse, each time ending with a level that the scripted player finishes.
//
// RandomPlay plays a few minutes of game time with seed 1. To play the full hour, or to replay a
// failure with the seed that it printed:
//
//   KESTRUM_RANDOM_MINUTES=60 KESTRUM_RANDOM_SEED=1 build/check/kestrum-tests
//   --gtest_filter='RandomPlay.*'

#include <fmt/format.h>

#include <cstdlib>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/ui/scene_fade.h"
#include "game/framework/scene_name.h"
#include "game/profile/unlocked_levels.h"
#include "game/puzzle/level_bundle.h"
#include "support/play_test.h"
#include "support/random_player.h"

namespace kestrum {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

std::set<int> Unlocked() {
  const auto levels = UnlockedLevels::Read();
  return levels ? std::set<int>(levels->begin(), levels->end()) : std::set<int>{1};
}

class AbuseTest : public PlayTest {
 protected:
  // Just after a launch: plays a level through from the home screen or the play scene, whichever
  // the launch leads to.
  void FinishALevel() {
    StepUntil(
        [] {
          const auto scene = Scenes::Current();
          return !SceneFade::IsFading() &&
                 (scene == SceneName::HOME_SCENE || scene == SceneName::GAME_PLAY);
        },
        30);
    if (Scenes::Current() == SceneName::HOME_SCENE) {
      // Not the last level, after which Next leads home.
      const int level = std::min(*Unlocked().rbegin(), LevelBundle::kLastLevel - 1);
      Node& button = Shown(fmt::format("Level_{}", level));
      ScrollTo(button);
      Tap(button);
    }
    AwaitLevel(*this);
    // On level 1 the tutorial presses the hint button, which offers a video when no hint is left.
    Step(1);
    if (IsShown("RewardedAd")) {
      StepUntil([] { return IsShown("AdClose") && !IsShown("AdWait"); }, 40);
      Tap("AdClose");
      Step(1);
      if (IsShown("PopupRewardBase")) Tap("claimBtn");
      Step(1);
    }
    const int played = UseProfile::LevelEggChest();
    FinishLevel(*this);
    if (played >= LevelBundle::kLastLevel) return;
    GoToNextLevel(*this);
    EXPECT_EQ(UseProfile::LevelEggChest(), played + 1);
  }
};

// Checks after every frame that progress only goes forward: the unlocked levels are never fewer
// and coins never fall but in a frame that ends a tap, which is when the game spends them. A quit
// game is launched again, and must find its progress stored.
class RandomPlay : public AbuseTest {
 protected:
  void Play(bool showcase) {
    const auto seed = static_cast<uint32_t>(FromEnvironment("KESTRUM_RANDOM_SEED", 1));
    const int minutes = FromEnvironment("KESTRUM_RANDOM_MINUTES", 3);
    SCOPED_TRACE(fmt::format("replay with KESTRUM_RANDOM_SEED={}", seed));
    host.seed = seed;
    line.settings.showcase = showcase;
    RandomPlayer player(*this, host, seed);
    const int64_t frames = int64_t{minutes} * 60 * VirtualHost::kFramesPerSecond;
    try {
      Launch();
      for (int actions = 1; framesPlayed < frames; ++actions) {
        player.Act();
        if (game->HasQuit()) RelaunchKeepingProgress();
        // The transcript would grow for as long as the game runs.
        if (actions % 500 == 0) Forget();
      }
      RelaunchKeepingProgress();
      FinishALevel();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    Forget();
  }

 private:
  struct Progress {
    int coin = 0;
    std::string levels;
    bool operator==(const Progress&) const = default;
  };

  static Progress Stored() { return {UseProfile::Coin(), UseProfile::ListSave()}; }

  void Step(double seconds = 0) override {
    const auto count = std::max(std::llround(seconds * VirtualHost::kFramesPerSecond), 1LL);
    for (int64_t i = 0; i < count; ++i) {
      GameTest::Step();
      ++framesPlayed;
      CheckProgress();
      tapEnds = false;
    }
  }

  void CheckProgress() {
    const Progress now = Stored();
    if (now.coin < 0 || (now.coin < last.coin && !tapEnds)) {
      throw std::runtime_error(
          fmt::format("coins went from {} to {} at frame {}", last.coin, now.coin, framesPlayed));
    }
    if (now.levels != last.levels) {
      const std::set<int> unlocked = Unlocked();
      if (!std::ranges::includes(unlocked, unlockedBefore)) {
        throw std::runtime_error(fmt::format("the unlocked levels went from {} to {} at frame {}",
                                             last.levels, now.levels, framesPlayed));
      }
      unlockedBefore = unlocked;
    }
    last = now;
  }

  void RelaunchKeepingProgress() {
    const Progress before = Stored();
    Restart();
    if (Stored() != before) {
      throw std::runtime_error(fmt::format("a relaunch found {} coins and levels {} for {} and {}",
                                           Stored().coin, Stored().levels, before.coin,
                                           before.levels));
    }
    Launch();
  }

  void Send(InputEvent event) override {
    tapEnds = tapEnds || event.kind == InputEvent::Kind::PointerUp;
    host.Send(std::move(event));
  }

  int64_t framesPlayed = 0;
  bool tapEnds = false;
  Progress last;
  std::set<int> unlockedBefore{1};
};

TEST_F(RandomPlay, LosesNoProgressAndLeavesALevelToFinish) { Play(/*showcase=*/false); }

TEST_F(RandomPlay, WithTheDeveloperMenuToo) { Play(/*showcase=*/true); }

}  // namespace
}  // namespace kestrum
