/*
 * Plays the main puzzle from launch onwards: through its levels, by reloading and skipping, and
 * with damaged level bundles. A scenario acts through taps, drags and keys, then steps time until
 * the scene or level it waits for is there. Results are read from the screen, from UseProfile and
 * from the log. What the profile stores outlasts a Relaunch, so a scenario can change it and see
 * what the next start makes of it.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "game/framework/scene_name.h"
#include "game/profile/unlocked_levels.h"
#include "pack/zip_writer.h"
#include "support/play_test.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::StartsWith;

class PuzzleScenario : public PlayTest {
 protected:
  // Through a key or a button that has just been pressed.
  void AwaitReload() {
    // Holding the old level's Ref lets the wait end when that level is gone. The call has to come
    // before the reload takes place, or old would be the new level, which stays.
    const Ref<LevelData> old = CurrentLevel();
    StepUntil([&] { return !old; });
    AwaitLevel(*this);
  }

  void ChooseOnHomeScreen(int level) {
    AwaitScene(SceneName::HOME_SCENE);
    Tap(fmt::format("Level_{}", level));
    AwaitLevel(*this);
    EXPECT_EQ(TextOf("tvLevel"), fmt::format("Level {}", level));
  }
};

TEST_F(PuzzleScenario, AFirstLaunchPlaysTwoLevelsAndARelaunchResumes) {
  Launch();
  AwaitLevel(*this);
  Step(0.1);
  EXPECT_TRUE(UseProfile::FirstLoading());
  EXPECT_FALSE(IsShown("homeBtn"));
  EXPECT_TRUE(HandShows());
  EXPECT_EQ(TextOf("tvNum"), "2");
  FinishLevel(*this);
  GoToNextLevel(*this);

  Step(1);
  EXPECT_EQ(TextOf("tvLevel"), "Level 2");
  EXPECT_FALSE(HandShows());
  Tap("btnHint_Booster");
  Step(1);
  EXPECT_TRUE(HandShows());
  EXPECT_EQ(TextOf("tvNum"), "1");
  Tap("settinBtn");
  Step(1);
  Tap("btnMusic");
  Tap("btnClose");
  Step(1);
  FinishLevel(*this);
  EXPECT_FALSE(HandShows());
  GoToNextLevel(*this);

  Relaunch();
  AwaitLevel(*this);
  EXPECT_EQ(TextOf("tvLevel"), "Level 3");
  EXPECT_EQ(UseProfile::ListSave(), "[1,2,3]");
  Tap("settinBtn");
  Step(1);
  EXPECT_EQ(Shown<Image>("imgMusic").sprite->name, "switch_off");
  EXPECT_EQ(Shown<Image>("imgSound").sprite->name, "switch_on");
  Tap("btnClose");
  Step(1);

  Tap("homeBtn");
  // Opening level 1 again brings the hand without a tap on the hint button, and the hints, 1 in
  // level 2, are down to 0.
  ChooseOnHomeScreen(1);
  Step(0.1);
  EXPECT_TRUE(HandShows());
  EXPECT_TRUE(IsShown("objAds"));
  EXPECT_EQ(UseProfile::Hint_Booster(), 0);
}

TEST_F(PuzzleScenario, SpaceDuringADragReloadsTheLevelWithASoundTray) {
  // Counted before a piece is placed, so the same count after the reload means that the placed
  // piece is back.
  const size_t total = LaunchLevel(3).pieces.size();
  PlaceNextPiece(*this);
  LiftPiece(*this, *CurrentLevel().lsDataGoalsPost.back()->pieces);
  Press(Key::Space);
  AwaitReload();
  // The finger is still down from the drag in the old level; its move and release now fall on the
  // new one.
  MoveTo({540, 900}, 4);
  Up();
  ExpectSoundTray();
  EXPECT_EQ(CurrentLevel().pieces.size(), total);
  EXPECT_EQ(UseProfile::LevelEggChest(), 3);
  EXPECT_EQ(std::ranges::count(transcript.analytics, "Start_level_03", &JournalEntry::name), 2);
  PlaceNextPiece(*this);
}

TEST_F(PuzzleScenario, EachPressOfVUnlocksAndSkipsOneLevelMore) {
  LaunchLevel(5);
  Forget();
  // The second comes before the reload.
  Press(Key::V);
  Press(Key::V);
  EXPECT_THAT(Logged(LogLevel::Error), testing::ElementsAre("Null", "[1,2]"));
  // Two presses lead from level 5 to 7, and 7 is added behind 1 and 2 without the levels between.
  EXPECT_EQ(UseProfile::ListSave(), "[1,2,7]");
  AwaitReload();
  EXPECT_EQ(TextOf("tvLevel"), "Level 7");
}

TEST_F(PuzzleScenario, SkippingPastTheLastLevelEndsOnTheHomeScreen) {
  // Cut off inside the array, the text is no valid list; after the skip Read still gives 21
  // levels.
  UseProfile::SetListSave("[1,2,");
  LaunchLevel(20);
  Press(Key::V);
  EXPECT_EQ(UseProfile::LevelEggChest(), 21);
  EXPECT_THAT(UnlockedLevels::Read(), testing::Optional(testing::SizeIs(21)));
  ChooseOnHomeScreen(2);
  EXPECT_THAT(Logged(LogLevel::Error), Contains(StartsWith("Lỗi load asset bundle: ")));
}

TEST_F(PuzzleScenario, ADamagedBundleShowsANoticeAndEndsOnAWorkingHomeScreen) {
  const TempFolder levels;
  const auto sound = line.app.levelFolder / "level_1";
  std::filesystem::copy(sound, levels.Path());
  line.app.levelFolder = levels.Path();
  const std::string bytes = *ReadFile(sound);
  const std::string noLevel = R"({"format": 1, "pages": [], "sprites": [], "skeletons": [],
                                  "objects": [{"name": "Level_2", "kind": "prop"}]})";
  // Half a file can't be read as a bundle, a whole one made for level 1 lacks the prefab Level_2,
  // and the last has a Level_2 without LevelData.
  const std::pair<std::string, const char*> kCases[] = {
      {bytes.substr(0, bytes.size() / 2), "Lỗi load asset bundle: "},
      {bytes, "Không thể load prefab từ asset bundle: level_2, prefab: Level_2"},
      {Zip({{"manifest.json", noLevel}}), "Prefab không có component LevelData: Level_2"},
  };
  for (const auto& [content, error] : kCases) {
    SCOPED_TRACE(error);
    std::ofstream(levels.Path() / "level_2", std::ios::binary) << content;
    // The round before ended in level 1, so the level to start in is set back to 2.
    UseProfile::SetLevelEggChest(2);
    Forget();
    Relaunch();
    AwaitScene(SceneName::GAME_PLAY);
    EXPECT_TRUE(IsShown("loadFailedNotice"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains(StartsWith(error)));
    EXPECT_THAT(Logged(), Contains("Fallback về Resources..."));
    ChooseOnHomeScreen(1);
  }
}

TEST_F(PuzzleScenario, AllTwentyLevelsArePlayedInOneRun) {
  Launch();
  AwaitLevel(*this);
  for (int number = 1; number <= 20; ++number) {
    ASSERT_EQ(TextOf("tvLevel"), fmt::format("Level {}", number));
    for (const Ref<Pieces> piece : CurrentLevel().pieces) EXPECT_GT(PointerFor(*piece).y, 0);
    FinishLevel(*this);
    GoToNextLevel(*this);
  }
  // After level 20 the game still shows level 20, though the list of unlocked levels has grown to
  // 21.
  EXPECT_EQ(TextOf("tvLevel"), "Level 20");
  EXPECT_THAT(UnlockedLevels::Read(), testing::Optional(testing::SizeIs(21)));
}

}  // namespace
}  // namespace kestrum
