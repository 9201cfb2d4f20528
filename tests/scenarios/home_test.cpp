/*
 * Follows the way from launch to the home scene and from there into a level. The stored profile
 * decides both where a launch leads and which level buttons are open, so LaunchIntoHome writes it
 * before the game starts. The scenarios then tap, drag or scroll and look at the fade, the current
 * scene and the stored level to see whether a level was started.
 */
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/stage.h"
#include "game/profile/use_profile.h"
#include "game/scenes/start_loading.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

class HomeScenario : public GameTest {
 protected:
  void LaunchIntoHome(const std::string& unlocked) {
    // A first launch leads into GamePlay; with level 2 stored it leads to HomeScene, which is
    // awaited below.
    UseProfile::SetCurrentLevel(2);
    UseProfile::SetListSave(unlocked);
    Launch();
    AwaitScene("HomeScene");
  }
  static std::vector<int> OpenLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= 20; ++level) {
      // A level is open when the blind over its button is not shown. Only levels 1 to 20 are
      // looked at, so a stored 25 never turns up in the result.
      if (!IsShown(fmt::format("Level_{}/btnClick/blind", level))) levels.push_back(level);
    }
    return levels;
  }
};

TEST_F(HomeScenario, AFirstLaunchCountsDotsForTwoSecondsOfGameTimeThenFadesIntoPlay) {
  for (const float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    Restart();
    Launch();
    Time::SetScale(scale);
    EXPECT_EQ(TextOf("txtLoading"), "LOADING .");
    // Step takes unscaled seconds: at scale 0.5, 1.9 s of game time need 3.8 s. The two steps end
    // at 1.9 and 2.1 s of game time, on either side of the two-second mark.
    Step(1.9 / scale);
    EXPECT_EQ(TextOf("txtLoading"), "LOADING ..");
    EXPECT_FALSE(SceneFade::IsFading());
    Step(0.2 / scale);
    EXPECT_EQ(TextOf("txtLoading"), "LOADING ...");
    EXPECT_TRUE(SceneFade::IsFading());
    AwaitScene("GamePlay");
  }
}

TEST_F(HomeScenario, TheAsynchronousWayHomeFillsTheBar) {
  Launch();
  auto& loading = Shown<StartLoading>("startLoading");
  loading.StartRoutine(loading.ChangeScene());
  StepUntil([&] { return Shown<Image>("progressBar").fillAmount == 1; }, 1.5);
  Step();
  EXPECT_EQ(Scenes::Current(), "HomeScene");
}

TEST_F(HomeScenario, TheStoredListDecidesWhatIsUnlockedAndIsNeverWritten) {
  struct Case {
    std::string stored;
    std::vector<int> open;
    // The numbers logged: the stored list, then "1111" and each unlocked level.
    std::vector<std::string> logged;
  };
  // A list that breaks off, such as "[1,2", opens level 1 alone, while the valid "[]" opens
  // nothing. The doubled 2 is logged twice as stored but unlocks its level once.
  const Case cases[] = {
      {"", {1}, {"11111"}},
      {"[1,2", {1}, {"11111"}},
      {"[]", {}, {}},
      {"[1,3,2,2,25]", {1, 2, 3}, {"1", "3", "2", "2", "25", "11111", "11112", "11113"}},
  };
  for (const auto& [stored, open, logged] : cases) {
    SCOPED_TRACE(stored);
    Restart();
    // The numbers are logged during the launch, so those of the previous case must be dropped
    // before it and not after.
    Forget();
    LaunchIntoHome(stored);
    EXPECT_EQ(OpenLevels(), open);
    EXPECT_EQ(UseProfile::ListSave(), stored);
    std::vector<std::string> numbers;
    for (const std::string& text : Logged(LogLevel::Info)) {
      if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
        numbers.push_back(text);
    }
    EXPECT_EQ(numbers, logged);
  }
}

TEST_F(HomeScenario, OnlyAnUnlockedButtonStartsItsLevelAndTheLastTapCounts) {
  LaunchIntoHome("[1,2,3]");
  Forget();
  Tap("Level_4");
  EXPECT_FALSE(SceneFade::IsFading());
  EXPECT_EQ(TimesPlayed("click"), 0);

  Tap("Level_2");
  // The fade begun by the first tap must not shut out this one, which replaces level 2 by 3.
  Tap("Level_3");
  AwaitScene("GamePlay");
  EXPECT_EQ(UseProfile::LevelEggChest(), 3);
}

TEST_F(HomeScenario, ItOpensOnTheLevelBeingPlayedAndScrollsWithoutStartingOne) {
  UseProfile::SetLevelEggChest(20);
  LaunchIntoHome("[1,19,20]");
  const Rect last = Stage::ScreenRect(Shown("Level_20"));
  // The intersection equals the button's own rectangle only if the whole button lies inside the
  // scroll view.
  EXPECT_EQ(last.Intersection(Stage::ScreenRect(Shown("levelScroll"))), last);

  // The drag begins on a level button, so letting go must not count as a tap on it.
  Drag(last.Center(), last.Center() + Vec2{0, 200});
  ScrollTo(Shown("Level_1"));
  EXPECT_FALSE(SceneFade::IsFading());
  Tap("Level_1");
  EXPECT_EQ(UseProfile::LevelEggChest(), 1);
}

}  // namespace
}  // namespace kestrum
