// The game under abuse, each time ending with a level that the scripted player finishes.
//
// RandomPlay plays three minutes of game time with seed 1. For the full hour:
//
//   KESTRUM_RANDOM_MINUTES=60 build/check/kestrum-tests --gtest_filter='RandomPlay.*'
//
// and with KESTRUM_RANDOM_SEED=N, the seed that a failure printed, to replay it.

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <limits>
#include <set>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scene_fade.h"
#include "game/framework/scene_name.h"
#include "game/profile/gift_type.h"
#include "game/profile/unlocked_levels.h"
#include "game/puzzle/level_bundle.h"
#include "game/scenes/button_level.h"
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
          const auto play = GamePlayController::Instance();
          const bool loaded = play && play->playerContain && play->playerContain->levelData;
          return !SceneFade::IsFading() && (Scenes::Current() == SceneName::HOME_SCENE || loaded);
        },
        30);
    if (Scenes::Current() == SceneName::HOME_SCENE) {
      // The highest one open, but not the last level, after which Next leads home.
      const ButtonLevel* chosen = nullptr;
      for (const Node* node : ActiveNodes()) {
        const auto* level = node->Get<ButtonLevel>();
        if (level && level->wasComplete && level->idLevel < LevelBundle::kLastLevel &&
            (!chosen || level->idLevel > chosen->idLevel)) {
          chosen = level;
        }
      }
      if (!chosen) throw std::runtime_error("no level is open on the home screen");
      Node& button = chosen->btnClick->GetNode();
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
// and coins never fall but in a frame that ends a tap, which is when the game spends them. Each
// relaunch must find that progress stored.
class RandomPlay : public AbuseTest {
 protected:
  static constexpr int kPurse = 6000;
  static constexpr int kActionsPerRun = 300;

  void Play(bool showcase) {
    const auto seed = static_cast<uint32_t>(FromEnvironment("KESTRUM_RANDOM_SEED", 1));
    const int minutes = FromEnvironment("KESTRUM_RANDOM_MINUTES", 3);
    SCOPED_TRACE(fmt::format("replay with KESTRUM_RANDOM_SEED={}", seed));
    host.seed = seed;
    line.settings.showcase = showcase;
    // Something to spend, so that purchases happen.
    UseProfile::SetCoin(kPurse);
    last.coin = kPurse;
    RandomPlayer player(*this, host, seed);
    const int64_t frames = int64_t{minutes} * 60 * VirtualHost::kFramesPerSecond;
    try {
      Launch();
      for (int actions = 1; framesPlayed < frames; ++actions) {
        player.Act();
        // Now and then the player closes the game, wherever it stands, and opens it again.
        if (game->HasQuit() || actions % kActionsPerRun == 0) RelaunchKeepingProgress();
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

// Every key that the game reads, by what it holds.
enum class Holds { Number, Fraction, Text, Date, Json };

struct StoredKey {
  std::string key;
  Holds holds;
};

std::vector<StoredKey> GameKeys() {
  using enum Holds;
  std::vector<StoredKey> keys{
      // The profile
      {"level_egg_chest", Number},
      {"CURRENT_LEVEL", Number},
      {"Datas/DataLevelSave", Json},
      {"winstreak", Number},
      {"level_of_level_chest", Number},
      {"coin", Number},
      {"Hint_Booster", Number},
      {"tnt_booster", Number},
      {"rocket_booster", Number},
      {"free_booster", Number},
      {"atom_booster", Number},
      {"flameup_item", Number},
      {"fastboom_item", Number},
      {"timeboom_item", Number},
      {"fire_start", Number},
      {"boom_start", Number},
      {"heart", Number},
      {"TIME_LAST_OVER_HEALTH", Date},
      {"is_unlimit_heart", Number},
      {"time_unlimit_heart", Date},
      {"was_bought_unlimit_time", Number},
      {"LAST_TIME_ONLINE", Date},
      {"need_check_shop", Number},
      {"numb_watch_ads_tnt", Number},
      {"numb_watch_ads_rocket", Number},
      {"numb_watch_ads_heart", Number},
      {"numb_watch_ads_coin", Number},
      {"REMOVE_ADS", Number},
      {"NUMBER_OF_ADS_IN_DAY", Number},
      {"ONOFF_VIBRATION", Number},
      {"ONOFF_SOUND", Number},
      {"ONOFF_MUSIC", Number},
      {"LOADING_COMPLETE", Number},
      {"FIRST_TIME_INSTALL", Number},
      {"CAN_SHOW_RATE", Number},
      {"days_played", Number},
      {"retent_type", Number},
      {"first_show_open_ads", Number},
      {"score_ranking", Number},
      {"egg_chest", Number},
      {"level_of_bird_chest", Number},
      {"current_level_of_level_chest", Number},
      {"current_level_of_bird_chest", Number},
      {"redo_booster", Number},
      {"number_of_displayed_interst_itial_d0_d1_key", Number},
      {"number_of_displayed_interst_itial_d1_key", Number},
      {"number_reward_showed", Number},
      {"number_inter_showed", Number},
      {"CURRENT_LEVEL_PLAY", Number},
      {"FIRST_TIME_OPEN_GAME", Date},
      {"LAST_TIME_OPEN_GAME", Date},
      {"LAST_TIME_RESET_SALE_PACK_SHOP", Date},
      {"date_recive_gift_daily", Date},
      {"VERSION_FIRST_INSTALL", Number},
      {"count_number_watch_video_in_shop", Number},
      {"LastTimeCountAds", Date},
      // The tutorial, the language and the music
      {"is_done_tutGamePlay_Step_1", Number},
      {"Language", Text},
      {"MASTER_KEY", Fraction},
      // The ad counters and the analytics
      {"Amount_Inter_Click", Number},
      {"Amount_VideoReward_Click", Number},
      {"Amount_Baner_Click", Number},
      {"Amount_Load_Fail_Inter", Number},
      {"Amount_Load_Fail_Baner", Number},
      {"Time_Load_Fail_Inter", Date},
      {"Time_Load_Fail_Baner", Date},
      {"TODAY_ADS", Text},
      {"CountEvent_new_total_inter_count", Number},
      {"CountEvent_new_total_reward_count", Number},
      // The backend
      {"SERVER_INDEX", Number},
      {"d8426e4241c2ae920792ecc58c0c660c", Text},
      {"PRIVATE_DATAQUEUE_V1", Json},
      {"EVENT_STREAM_CACHED", Json},
      {"DATA_CHANGE_COUNT", Number},
      {"DATA_EVENT_COUNT", Number},
  };
  // The shop
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<GiftType>>([&](auto gift) {
    keys.push_back({std::string("WasClaim") + gift.name, Number});
  });
  for (const char* pack : {"premium", "fire", "boom", "support", "immortal", "coins_1", "coins_2",
                           "coins_3", "remove_ads"}) {
    keys.push_back({std::string("Is_Buy_") + pack, Number});
  }
  return keys;
}

// What each kind of key is given in one launch.
struct Damage {
  const char* name;
  PrefValue number;
  PrefValue fraction;
  PrefValue text;
  PrefValue date;
  PrefValue json;
  // Set after the others.
  std::vector<std::pair<const char*, PrefValue>> except;
};

// Dates are encoded in the time zone of the running game.
std::vector<Damage> Damages() {
  return {
      {"the wrong type", "seven", "loud", 7, 7, 2.5f},
      {"garbage", "\xff\xfe", "0.5", "\xff\xfe\x01 \\/..", "12x", "[1,"},
      // Also straight into the play scene, with a level that can't be loaded.
      {"the lowest numbers",
       StoredInt::kMin,
       -1e30f,
       "",
       "-9223372036854775808",
       "[1,-2147483648]",
       {{"CURRENT_LEVEL", 1}}},
      {"the highest numbers", StoredInt::kMax, std::numeric_limits<float>::quiet_NaN(),
       std::string(100'000, 'x'), "9223372036854775807", "[1,2147483647]"},
      {"the wrong shapes", -1, std::numeric_limits<float>::infinity(), "{}", "-1",
       R"({"a": {"b": [null]}, "c": 1})"},
      {"the earliest dates", 1, 1.0f, "1", StoredDate::Encode(StoredDate::kEarliest), "[1]"},
      {"the latest dates",
       1,
       1.0f,
       "1",
       StoredDate::Encode(StoredDate::kLatest),
       "[1]",
       {{"is_unlimit_heart", 1}, {"heart", 0}}},
      {"deep nesting", 0, 0.0f, std::string(100'000, '{'), std::string(100'000, '['),
       std::string(100'000, '[')},
  };
}

class StoredGarbage : public AbuseTest {
 protected:
  static constexpr double kAppearSeconds = 0.6;

  StoredGarbage() { line.settings.showcase = true; }
};

TEST_F(StoredGarbage, NoKeyHoldingTheWrongTypeOrGarbageStopsALevelBeingPlayed) {
  const std::vector<StoredKey> keys = GameKeys();
  for (const Damage& damage : Damages()) {
    SCOPED_TRACE(damage.name);
    Restart();
    Prefs().DeleteAll();
    for (const auto& [key, holds] : keys) {
      const PrefValue* values[] = {&damage.number, &damage.fraction, &damage.text, &damage.date,
                                   &damage.json};
      Prefs().Set(key, *values[static_cast<int>(holds)]);
    }
    for (const auto& [key, value] : damage.except) Prefs().Set(key, value);
    ASSERT_TRUE(Prefs().Save());
    try {
      Launch();
      FinishALevel();
      Tap("homeBtn");
      AwaitScene(SceneName::HOME_SCENE);
      // Where the shop's and the hearts' keys are read.
      const std::pair<const char*, const char*> kPopups[] = {
          {"ShopBox", "ShopBox"}, {"InappBox", "packsPage"}, {"HeartBox", "HeartBox"}};
      for (const auto& [entry, shown] : kPopups) {
        Tap("Showcase");
        Step(kAppearSeconds);
        Tap(fmt::format("Open{}", entry));
        Step(kAppearSeconds);
        EXPECT_TRUE(IsShown(shown)) << entry;
        Press(Key::Escape);
        Step(kAppearSeconds);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    Forget();
    // A key that the game writes and the table lacks would go untried.
    ASSERT_TRUE(Prefs().Save());
    for (const auto& [key, value] : PreferenceFile(data.Path() / "preferences.db").Load()) {
      EXPECT_TRUE(std::ranges::count(keys, key, &StoredKey::key)) << key << " is not in GameKeys";
    }
  }
}

}  // namespace
}  // namespace kestrum
