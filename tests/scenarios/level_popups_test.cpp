/*
 * Covers the popups around the end and the start of a level: win, intro, rating, defeat and
 * leaving. The scenarios set the stored profile, open a box in the home or the puzzle scene, press
 * its buttons and compare level, coins, hearts and streak afterwards. Much depends on when a
 * change happens, so values are read before and after an advertisement, or while the scene is
 * still fading. An interstitial that is due delays both the change and the scene that follows, so
 * a scenario either sits through it or puts it off beforehand.
 */
#include "layouts/popups/level_popups.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/framework/game_controller.h"
#include "game/popups/back_home_box.h"
#include "game/popups/box_controller.h"
#include "game/popups/popup_prepage_game.h"
#include "game/popups/win_streak_bar.h"
#include "game/puzzle/game_play_controller.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

using testing::Contains;

class LevelPopups : public ShowcaseTest {
 protected:
  // The first one of a run is due at once.
  static void PutOffInterstitial() { GameController::Instance()->admobAds->countdownAds = 0; }
  // Hands out a reference, so a scenario can set the state as well as read it. It is used only
  // after launching into GAME_PLAY.
  static StateGame& PlayState() { return GamePlayController::Instance()->stateGame; }
};

TEST_F(LevelPopups, WinBoxAdvancesPastAnyCapOnceItsInterstitialHasClosed) {
  LaunchInto(SceneName::GAME_PLAY);
  UseProfile::SetCurrentLevel(84);
  Open("Winbox");
  Click("nextButton");
  // The level must not move while the interstitial is still open; it goes from 84 to 85 only after
  // SitThroughAd.
  EXPECT_EQ(UseProfile::CurrentLevel(), 84);
  SitThroughAd();
  AwaitScene(SceneName::HOME_SCENE);
  EXPECT_EQ(UseProfile::CurrentLevel(), 85);

  Open("Winbox");
  // No interstitial is due so soon after the last one, so the level rises with the tap itself and
  // the box is gone at once.
  Tap("nextButton");
  EXPECT_EQ(UseProfile::CurrentLevel(), 86);
  EXPECT_FALSE(IsShown("WinBox"));
}

TEST_F(LevelPopups, IntroNamesTheLevelAndCallsBackBeforeItHides) {
  LaunchInto(SceneName::HOME_SCENE);
  Open("PopupPrepageGame");
  EXPECT_EQ(TextOf("tvLevel"), "LEVEL 4");
  StepUntil([] { return !IsShown("PopupPrepageGame"); });
  EXPECT_EQ(TimesPlayed("ting"), 1);

  for (const bool fadesIn : {true, false}) {
    auto& intro = Instantiate<PopupPrepageGame>(kLevelIntro);
    const double start = Time::Game();
    double took = 0;
    // Records the time taken only if the intro is still active when it calls back. Otherwise took
    // becomes -1, and so a callback that comes after the hiding fails the comparison below.
    const Action done = [&] { took = intro.GetNode().IsActive() ? Time::Game() - start : -1; };
    fadesIn ? intro.Init(done) : intro.Init(done, true);
    Step(3.2);
    // Leaving out the fade-in makes the callback come half a second earlier, at 2.5 s instead of
    // 3.
    EXPECT_NEAR(took, fadesIn ? 3 : 2.5, 0.06);
    EXPECT_FALSE(intro.GetNode().IsActive());
  }
}

TEST_F(LevelPopups, RatingBelowFiveThanksThePlayerAndStartsTheNextLevel) {
  LaunchInto(SceneName::HOME_SCENE);
  Open("DialogueRate");
  EXPECT_FALSE(Answers("btnConfirm"));
  Tap("Star_4");
  // The second choice replaces the first and puts stars out again: two are left full, not four.
  Tap("Star_2");
  EXPECT_EQ(CountShowing("Stars", "star_full"), 2);

  // Drops the star taps from the journal, so the clicks counted below all belong to btnConfirm.
  Forget();
  const Vec2 button = CenterOf(Shown("btnConfirm"));
  Tap("btnConfirm");
  EXPECT_LT(glm::distance(CenterOf(Shown("textPlate")), button), 65);
  EXPECT_EQ(TimesPlayed("click"), 2);
  EXPECT_TRUE(Says(Shown("GameController"), "THANK FOR REVIEW"));
  AwaitScene(SceneName::GAME_PLAY);
  EXPECT_EQ(UseProfile::CurrentLevel(), 5);
  EXPECT_EQ(UseProfile::WinStreak(), 1);
  EXPECT_TRUE(UseProfile::CanShowRate());
}

TEST_F(LevelPopups, FiveStarsOnlyClearTheFlagAndClosingStopsAtLevel84) {
  LaunchInto(SceneName::GAME_PLAY);
  // Closing moves level 83 on to 84 and leaves 84 where it is. Both rounds therefore expect 84
  // after the close, but their own level right after the five stars.
  for (const int level : {83, 84}) {
    UseProfile::SetCurrentLevel(level);
    Open("DialogueRate");
    Tap("Star_5");
    Tap("btnConfirm");
    EXPECT_FALSE(UseProfile::CanShowRate());
    EXPECT_EQ(UseProfile::CurrentLevel(), level);
    Tap(Inside("RateGameBox", "btnClose"));
    EXPECT_EQ(UseProfile::CurrentLevel(), 84);
    AwaitScene(SceneName::GAME_PLAY);
  }
}

TEST_F(LevelPopups, CoinReviveTakesExactlyItsPriceOrOpensTheShop) {
  LaunchInto(SceneName::GAME_PLAY);
  PlayState() = StateGame::Lose;
  // One coin short of the price of 100, so the button leads to the shop and nothing is taken. The
  // defeat box stays open beneath and is used again once the coins are there.
  UseProfile::SetCoin(99);
  Open("LoseBox");
  EXPECT_THAT(transcript.analytics, Contains(JournalEntry{"Lose_Level_01", {}}));
  Click("btnReviveByCoin");
  Click("ShopBox", "btnClose");
  EXPECT_EQ(UseProfile::Coin(), 99);
  EXPECT_EQ(PlayState(), StateGame::Lose);

  UseProfile::SetCoin(100);
  Tap("btnReviveByCoin");
  EXPECT_EQ(UseProfile::Coin(), 0);
  EXPECT_EQ(PlayState(), StateGame::Playing);
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
}

TEST_F(LevelPopups, VideoReviveClosesTheBoxAndLeavesThePlayState) {
  LaunchInto(SceneName::GAME_PLAY);
  PlayState() = StateGame::Lose;
  Open("LoseBox");
  host.online = false;
  Tap("btnAdsRevive");
  EXPECT_TRUE(Says(Shown("btnAdsRevive"), "No video at the moment!"));

  host.online = true;
  Tap("btnAdsRevive");
  SitThroughAd();
  EXPECT_FALSE(IsShown("LoseBox"));
  EXPECT_EQ(PlayState(), StateGame::Lose);
}

TEST_F(LevelPopups, DefeatBoxesNeedNoPlayState) {
  // Outside the puzzle scene reviving must still take the coins and close the box, without a play
  // state to change.
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetCoin(100);
  Open("LoseBox");
  Click("LoseBox", "btnClose");
  Click("BackHomeBox", "btnClose");
  Tap("btnReviveByCoin");
  EXPECT_EQ(UseProfile::Coin(), 0);

  Open("BackHomeBox");
  Shown<BackHomeBox>("BackHomeBox").HandleClose();
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
}

TEST_F(LevelPopups, LeavingCostsOneHeartAndTheStreakAndNothingMoreDuringTheFade) {
  LaunchInto(SceneName::GAME_PLAY);
  UseProfile::SetWinStreak(3);
  UseProfile::SetCoin(500);
  // An interstitial would otherwise be due on the way home and hold the scene change back, and the
  // taps below are meant to fall into the fade.
  PutOffInterstitial();
  Open("LoseBox");
  Click("LoseBox", "btnClose");
  Tap(Inside("BackHomeBox", "btnHome"));
  // The way home has already begun. This tap must not bring the leave box back, and the revive
  // below must not take any of the 500 coins.
  Tap(Inside("LoseBox", "btnClose"));
  EXPECT_FALSE(IsShown("BackHomeBox"));
  Tap("btnReviveByCoin");
  AwaitScene(SceneName::HOME_SCENE);
  EXPECT_EQ(UseProfile::Heart(), 4);
  EXPECT_EQ(UseProfile::WinStreak(), 0);
  EXPECT_EQ(UseProfile::Coin(), 500);
}

TEST_F(LevelPopups, RetryNeedsAHeartAndSpendsItAfterTheInterstitial) {
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetHeart(0);
  UseProfile::SetWinStreak(2);
  Open("BackHomeBox");
  // With no heart left the button opens the heart box instead of starting the level, and the
  // streak of 2 is kept.
  Click("btnReset");
  Click("HeartBox", "closeBtn");
  EXPECT_EQ(UseProfile::WinStreak(), 2);

  UseProfile::SetHeart(1);
  Click("btnReset");
  // The last heart is still there while the interstitial runs; it goes from 1 to 0 only once the
  // level really starts.
  EXPECT_EQ(UseProfile::Heart(), 1);
  SitThroughAd();
  AwaitScene(SceneName::GAME_PLAY);
  EXPECT_EQ(UseProfile::Heart(), 0);
  EXPECT_EQ(UseProfile::WinStreak(), 0);
}

TEST_F(LevelPopups, EachOpeningLightsOneBarMoreThanTheStreakAndPutsNoneOut) {
  LaunchInto(SceneName::HOME_SCENE);
  // A stored streak above 4 reads as 5; bars lit before stay lit.
  for (const auto& [streak, lit] : {std::pair{0, 1}, {3, 4}, {7, 6}, {-2, 6}}) {
    SCOPED_TRACE(streak);
    // The order of the cases matters because the bars lit in one round are still lit in the next:
    // -2 expects the six that 7 leaves behind.
    UseProfile::SetWinStreak(streak);
    BackHomeBox::Setup(TypeBackHOme::BackHome).Show();
    Step(kAppearSeconds);
    const auto& bars = Shown<BackHomeBox>("BackHomeBox").lsProgesst;
    EXPECT_EQ(
        std::ranges::count_if(bars, [](const auto& bar) { return bar->GetNode().IsActive(); }),
        lit);
    Click("BackHomeBox", "btnClose");
  }
}

TEST_F(LevelPopups, StreakBarsKeepOneSteadyBlinkHoweverOftenTheBoxOpens) {
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetWinStreak(3);
  Open("BackHomeBox");
  EXPECT_TRUE(IsShown("Bar_3"));
  EXPECT_FALSE(IsShown("Bar_4"));

  Step(0.13);
  // Setting the box up again in the middle of a blink must not start a second one. Samples half a
  // second apart then still alternate between 255 and 80; two blinks at odds with each other would
  // give other values.
  BackHomeBox::Setup(TypeBackHOme::BackHome);
  const Image& bar = Shown<Image>("Bar_0");
  for (const float expected : {255, 80, 255, 80}) {
    Step(0.5);
    EXPECT_NEAR(bar.color.a * 255, expected, 0.5);
  }

  bool flashed = false;
  Shown<WinStreakBar>("Bar_0").Scale([&] { flashed = true; });
  // Together with the step below this pins the callback between 1.65 and 1.75 s after the call.
  Step(1.65);
  EXPECT_FALSE(flashed);
  Step(0.1);
  EXPECT_TRUE(flashed);
}

}  // namespace
}  // namespace kestrum
