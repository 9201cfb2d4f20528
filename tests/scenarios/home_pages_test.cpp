/*
 * Drives the pages of the home popup: the tabs that turn them, the leaderboard, and the gift
 * button with its cool-down. Start launches into a scene and opens the popup, after which the
 * scenarios press buttons and read the outcome from the nodes on screen, the stored profile and
 * the host's record of vibrations. Two of them first replace the board's names or the list of
 * gifts, so that the result no longer depends on chance.
 */
#include <map>

#include "game/profile/random_watch_video.h"
#include "game/scenes/menu_tab_button.h"
#include "game/scenes/rank_scene_controller.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Pair;

class HomePages : public ShowcaseTest {
 protected:
  void Start(std::string_view scene = SceneName::HOME_SCENE) {
    LaunchInto(scene);
    Open("HomePages");
  }
  bool IsInView(std::string_view page) const {
    return std::abs(CenterOf(Shown(page)).x - host.ScreenSize().x / 2) < 1;
  }
  static std::string_view LookOf(std::string_view tab) {
    return Shown<MenuTabButton>(tab).animator->CurrentState().name;
  }
  // How many rows, from `first` on, bear each name.
  static std::map<std::string, int> Names(const RankSceneController& board, int first) {
    std::map<std::string, int> names;
    for (const auto& row : board.lsLableRank | std::views::drop(first)) ++names[row->tvName->text];
    return names;
  }
};

TEST_F(HomePages, TabsTurnThePagesWithOnePulseEach) {
  Start(SceneName::GAME_PLAY);
  EXPECT_TRUE(IsInView("MainPage"));
  EXPECT_EQ(TextOf("tvLevelBtn"), "Level 1");

  Forget();
  Click("RankTab");
  Click("RankTab");
  EXPECT_TRUE(IsInView("RankPage"));
  EXPECT_EQ(LookOf("RankTab"), "Selected");
  EXPECT_EQ(LookOf("HomeTab"), "Normal");
  // RankTab was clicked twice but one pulse is expected, so a press on the tab already selected
  // must stay without effect.
  EXPECT_EQ(host.impacts, std::vector{Impact::Medium});

  Click("ShopTab");
  UseProfile::SetCoin(100);
  Click("BuyHint_Booster/btnBuy");
  Click("claimBtn");
  EXPECT_EQ(UseProfile::Coin(), 0);
  EXPECT_EQ(UseProfile::Hint_Booster(), 4);

  Click("HomePages", "btnClose");
  EXPECT_FALSE(IsShown("HomePages"));
  Open("HomePages");
  EXPECT_TRUE(IsInView("MainPage"));
}

TEST_F(HomePages, TheLeaderboardIsSortedAndRepeatsANameOnlyWhenThereAreTooFew) {
  Start();
  auto& board = Shown<RankSceneController>("RankPage");
  ASSERT_EQ(board.lsLableRank.size(), 10);
  for (int rank = 1, above = 9999; const auto& row : board.lsLableRank) {
    EXPECT_EQ(row->tvRank->text, std::to_string(rank++));
    // std::exchange returns the score of the row above and stores this one for the next round;
    // 9999 stands above the first row.
    EXPECT_LE(row->score, std::exchange(above, row->score));
    EXPECT_GE(row->score, 100);
  }
  EXPECT_EQ(Names(board, 0).size(), 10);

  board.lsName = {"Ann", "Bo"};
  // Init adds ten rows below the existing ones, which is why the names are counted from row 10 on.
  // Two names over ten rows come out at five each.
  board.Init();
  EXPECT_THAT(Names(board, 10), testing::ElementsAre(Pair("Ann", 5), Pair("Bo", 5)));
  board.lsName.clear();
  board.Init();
  EXPECT_EQ(board.lsLableRank.size(), 30);
}

TEST_F(HomePages, EachPressGrantsTheGiftShownOnce) {
  Start();
  EXPECT_THAT(Logged(), Contains("timeCoolDown 0"));
  Shown<RandomWatchVideo>("btnReward").lsRandomGifts = {{GiftType::Coin, 7}};
  // After 1 the counter goes on at 10, not at 0. The coins expected grow by 7 with each press,
  // from 7 to 42.
  for (int coins = 7; const int counter : {4, 3, 2, 1, 10, 9}) {
    Click("btnReward/btnBuy");
    EXPECT_TRUE(Says(Shown("RewardIAPBox"), "7"));
    Click("claimBtn");
    EXPECT_EQ(UseProfile::Coin(), std::exchange(coins, coins + 7));
    EXPECT_EQ(RandomWatchVideo::CountNumberWatchVideoInShop(), counter);
  }
}

TEST_F(HomePages, TheGiftWaitsOutItsCoolDownWhateverTheDeviceClockSays) {
  LaunchInto(SceneName::HOME_SCENE);
  RandomWatchVideo::SetLastTimeCountAds(Calendar::TrustedNow() + 5500ms);
  RandomWatchVideo::SetCountNumberWatchVideoInShop(0);
  // The device clock jumps a day ahead, but the wait was set against TrustedNow and must stand.
  // Part of the 5.5 s is gone when the text is read, so it shows "00:04", and the 4.5 s stepped
  // below outlast the rest.
  host.deviceTime += 24h;
  Open("HomePages");
  EXPECT_EQ(TextOf("btnReward/tvCountTime"), "00:04");
  EXPECT_FALSE(Answers("btnReward/btnBuy"));

  Step(4.5);
  EXPECT_EQ(TextOf("btnReward/tvCountTime"), "");
  EXPECT_TRUE(Answers("btnReward/btnBuy"));
  EXPECT_EQ(RandomWatchVideo::CountNumberWatchVideoInShop(), 5);
}

}  // namespace
}  // namespace kestrum
