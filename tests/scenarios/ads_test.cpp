/*
 * Plays levels with scripted taps and stepped game time, and checks when interstitials and
 * rewarded videos appear, what they pay and what is reported about them. Most tests launch a
 * level, tap through to an ad, then compare the transcript with an ordered list. NextShowsAnAd
 * carries a test from one finished level to the next and closes the ad on the way, so its calls
 * can be chained. The last two tests add a local HTTP server for the remote configuration, whose
 * address must be set before the launch.
 */
#include "engine/time/time.h"
#include "game/online_config/remote_config_controller.h"
#include "support/http_server.h"
#include "support/play_test.h"
#include "support/reports.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kHintButton = "btnHint_Booster";

class AdsScenario : public PlayTest {
 protected:
  // Plays the level, and goes on to the next.
  bool NextShowsAnAd() {
    FinishLevel(*this);
    // The handle turns false once the old level is gone. Waiting for that keeps AwaitLevel from
    // being satisfied by the level just finished.
    const Ref<LevelData> finished = CurrentLevel();
    Tap("nextBtn");
    const bool shown = IsShown("InterstitialAd");
    // The ad has to go first, because game time stands still beneath it.
    if (shown) CloseAd();
    StepUntil([&] { return !finished; });
    AwaitLevel(*this);
    return shown;
  }

  void CloseAd() {
    StepUntil([] { return IsShown("AdClose"); });
    Tap("AdClose");
  }

  // Each call takes what has gathered since the last one, so a second check in the same test lists
  // newer reports alone.
  std::vector<std::string> Analytics() { return TakeReports(transcript.analytics); }
  std::vector<std::string> Attribution() { return TakeReports(transcript.attribution); }
};

TEST_F(AdsScenario, TheFirstNextShowsAnInterstitialAndTheRestArePaced) {
  LaunchLevel(1);
  FinishLevel(*this);
  Tap("nextBtn");
  // Gives the ad a moment to come up and stop the clock before the time is read.
  Step(0.1);
  const double stoppedAt = Time::Game();
  Step(3);
  EXPECT_EQ(Time::Game(), stoppedAt);
  // The level counter moves on when the ad is closed, not when Next is tapped.
  EXPECT_EQ(UseProfile::LevelEggChest(), 1);
  Tap("AdClose");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(UseProfile::LevelEggChest(), 2);
  Step(1);
  AwaitLevel(*this);

  // This Next comes too soon after the first ad. Another 90 seconds of game time make the one
  // after it due.
  EXPECT_FALSE(NextShowsAnAd());
  Step(90);
  EXPECT_TRUE(NextShowsAnAd());
}

TEST_F(AdsScenario, APlayedLevelIsReportedInOrder) {
  LaunchLevel(1);
  const std::string impression = " ad_platform=Kestrum ad_source=House ad_unit_name=";
  const std::string banner = impression + line.settings.bannerUnit + " value=0 currency=USD";
  EXPECT_THAT(Analytics(),
              ElementsAre("ad_max" + banner, "ad_impression" + banner, "Start_level_01"));
  EXPECT_THAT(Attribution(),
              ElementsAre("af_banner_displayed", "af_inters_successfullyloaded",
                          "af_rewarded_successfullyloaded", testing::StartsWith("ad_revenue ")));

  ASSERT_TRUE(NextShowsAnAd());
  // `impression` ends in "ad_unit_name=", so adding the unit completes it. The same piece fits
  // into the attribution line between the revenue and the format.
  const std::string inter = impression + line.settings.interstitialUnit;
  EXPECT_THAT(Analytics(), ElementsAre("Intershow", "user_property Intershow_=1",
                                       "ad_max" + inter + " value=0 currency=USD",
                                       "ad_impression" + inter + " value=0 currency=USD",
                                       "ad_inter_load", "Start_level_02"));
  EXPECT_THAT(Attribution(),
              ElementsAre("af_level_achieved level=1", "af_inters_logicgame", "af_inters_displayed",
                          "ad_revenue monetization_network=Kestrum mediation_network=direct "
                          "currency=USD revenue=0" +
                              inter + " ad_format=INTER placement=NextLevel",
                          "af_inters_successfullyloaded"));
}

TEST_F(AdsScenario, OnlyAWatchedVideoPaysThreeHints) {
  // With no hint left, the button offers a video instead of spending a hint.
  UseProfile::SetHint_Booster(0);
  LaunchLevel(2);
  Tap(kHintButton);
  // After 4.5 seconds the countdown still reads 1, so this close comes too early and pays nothing.
  // The 5.1 seconds further down are past its end.
  Step(4.5);
  EXPECT_EQ(TextOf("AdCountdown"), "1");
  Tap("AdClose");
  Step(2);
  EXPECT_EQ(UseProfile::Hint_Booster(), 0);

  // Drops the reports of the abandoned video. The counter still remembers it, hence Rewardshow_=2
  // below.
  Forget();
  Tap(kHintButton);
  Step(5.1);
  Tap("AdClose");
  EXPECT_EQ(UseProfile::Hint_Booster(), 3);
  EXPECT_TRUE(IsShown("PopupRewardBase"));
  EXPECT_THAT(
      Analytics(),
      ElementsAre("ads_reward_offer placement=Hint",
                  "watch_video_game actionWatch=Hint has_ads=True has_internet=True level=1",
                  "ads_reward_show placement=Hint", "Rewardshow", "user_property Rewardshow_=2",
                  testing::StartsWith("ad_max "), testing::StartsWith("ad_impression "),
                  "ads_reward_complete placement=Hint"));
}

TEST_F(AdsScenario, AVideoStillPaysWhenTheTutorialAsksForAnotherBeneathIt) {
  UseProfile::SetHint_Booster(0);
  Launch();
  StepUntil([] { return IsShown("objAds"); });
  Tap(kHintButton);
  StepUntil([] { return IsShown("AdRewarded"); });
  // Proves that an interstitial was asked for in this run. Without it, the three hints would say
  // nothing about the two meeting.
  ASSERT_THAT(Logged(), Contains("ShowInterstitial !!!"));
  EXPECT_EQ(UseProfile::Hint_Booster(), 3);
}

TEST_F(AdsScenario, OfflineTheHintGivesANotice) {
  UseProfile::SetHint_Booster(0);
  LaunchLevel(2);
  // The network goes after the level has loaded, so the tap alone meets the loss.
  host.online = false;
  Forget();
  Tap(kHintButton);
  EXPECT_TRUE(Reads("No video at the moment!"));
  EXPECT_FALSE(IsShown("RewardedAd"));
  EXPECT_THAT(Analytics(), ElementsAre("watch_video_game actionWatch=Hint has_ads=True "
                                       "has_internet=False level=1"));
}

TEST_F(AdsScenario, AServerSetsThePacing) {
  HttpServer server;
  server.Serve("/config", {R"({"level_start_show_initstial": "2", "delay_show_initi_ads": "5"})"});
  line.settings.remoteConfig = server.Address("/config");
  LaunchLevel(1);
  // The fallback is 0, so reading 5 means that the server's answer has arrived. The first Next
  // then shows no ad and the next two do, without the 90-second wait that the default pacing
  // needed.
  ASSERT_TRUE(AwaitOutside(
      [] { return RemoteConfigController::GetIntConfig("delay_show_initi_ads", 0) == 5; }));
  EXPECT_FALSE(NextShowsAnAd());
  EXPECT_TRUE(NextShowsAnAd());
  EXPECT_TRUE(NextShowsAnAd());
}

TEST_F(AdsScenario, AMinuteOfflineCostsTheRunItsConfigurationAndEvents) {
  HttpServer server;
  line.settings.remoteConfig = server.Address("/config");
  host.online = false;
  LaunchLevel(1);
  Step(60);
  host.online = true;
  // Leaves a late fetch time to happen before the server's empty request list is checked.
  Step(5);
  EXPECT_TRUE(NextShowsAnAd());
  EXPECT_THAT(server.Requests(), IsEmpty());
  const auto reports = Analytics();
  // The user property still gets through, while the events of the same ad and of the next level do
  // not.
  EXPECT_THAT(reports, Contains("user_property Intershow_=1"));
  EXPECT_THAT(reports, testing::Not(Contains(testing::AnyOf("Intershow", "Start_level_02"))));
}

}  // namespace
}  // namespace kestrum
