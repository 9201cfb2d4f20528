/*
 * Plays the game with a simulated ad supply and checks when AdmobAds shows interstitials, reward
 * videos and the banner, and what it calls back and reports. Tests launch to the home scene, ask
 * for an ad, and close it by tapping its button. The callbacks add their names to calls, so one
 * list shows both which of them ran and in what order. Network state, countdown and time scale are
 * set by hand to reach the cases where an ad is refused, missing or fails.
 */
#include "game/ads_analytics/admob_ads.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/stage.h"
#include "game/framework/game_controller.h"
#include "game/profile/use_profile.h"
#include "layouts/theme.h"
#include "sdk/house_ads/house_ad_server.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdmobAdsTest : public GameTest {
 protected:
  // The supply and the level must be set before Launch, which starts the loading of ads. Forget
  // then drops the reports of the start, so a test sees its own.
  void LaunchToHome(AdSupply supply = AdSupply::Fill) {
    line.settings.ads = supply;
    UseProfile::SetCurrentLevel(2);
    Launch();
    AwaitScene("HomeScene");
    Forget();
  }

  static AdmobAds& Ads() { return *GameController::Instance()->admobAds; }
  Action Note(const char* call) {
    return [this, call] { calls.emplace_back(call); };
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void AskInterstitial(bool immediately = false) {
    Ads().ShowInterstitial(immediately, "Test", Note("closed"));
  }
  bool AskVideo() {
    return Ads().ShowVideoReward(Note("reward"), Note("not loaded"), Note("dismissed"),
                                 ActionWatchVideo::Daily, "2");
  }
  // The close button appears some time after the ad, so a tap straight away would find nothing.
  void CloseAd() {
    Step();
    StepUntil([] { return IsShown("AdClose"); });
    Tap("AdClose");
  }
  // The reload after a skipped video fails, and the next comes 15 seconds later.
  void UseUpTheVideo() {
    AskVideo();
    // The network is off while the ad closes, so the reload fails. The second that follows lets
    // that failure arrive before the network is back.
    host.online = false;
    CloseAd();
    Step(1);
    host.online = true;
    TakeCalls();
    Forget();
  }

  std::vector<std::string> calls;
};

TEST_F(AdmobAdsTest, AnInterstitialBlocksInputAndClosesAfterTwoSeconds) {
  LaunchToHome();
  AskInterstitial();
  Step(1.9);
  EXPECT_FALSE(IsShown("AdClose"));
  for (const Vec2 point : {Vec2{5, 5}, Vec2{540, 960}, Vec2{1075, 1915}}) {
    EXPECT_THAT(Stage::HitTest(point)->Path(), testing::StartsWith("InterstitialAd/"));
  }
  // Keys must not reach the game under the ad either.
  host.Send({.kind = InputEvent::Kind::KeyDown, .key = Key::V});
  Step();
  EXPECT_FALSE(Input::KeyDown(Key::V));

  Tap("AdPicture");
  EXPECT_EQ(Prefs().GetInt("Amount_Inter_Click"), 1);
  EXPECT_THAT(TakeReports(transcript.analytics), Contains("ad_inter_click"));
  EXPECT_THAT(calls, IsEmpty());
  // 1.9 and 0.2 seconds together pass the two seconds after which the ad can be closed.
  Step(0.2);
  Tap("AdClose");
  EXPECT_THAT(calls, ElementsAre("closed"));
  EXPECT_EQ(UseProfile::NumberOfAdsInDay(), 1);

  Relaunch();
  // The default of -1 tells a stored 0 from a missing entry: the new run has reset the clicks,
  // while the total below is kept.
  EXPECT_EQ(Prefs().GetInt("Amount_Inter_Click", -1), 0);
  EXPECT_EQ(Prefs().GetInt("CountEvent_new_total_inter_count"), 1);
}

TEST_F(AdmobAdsTest, ARefusedInterstitialClosesInsideTheCall) {
  LaunchToHome();
  // Four requests are refused: one for the egg chest, two for removed ads, one for the countdown.
  // The caller must still get its "closed" each time, or it would wait forever.
  UseProfile::SetLevelEggChest(0);
  AskInterstitial();
  UseProfile::SetLevelEggChest(1);
  UseProfile::SetIsRemoveAds(true);
  AskInterstitial();
  AskInterstitial(true);
  EXPECT_THAT(Logged(), IsEmpty());

  UseProfile::SetIsRemoveAds(false);
  Ads().countdownAds = 90;
  AskInterstitial();
  EXPECT_THAT(Logged(), ElementsAre("ShowInterstitialHandle_90"));
  EXPECT_EQ(TakeCalls().size(), 4u);

  // An immediate request passes over the countdown and leaves it at 90.
  AskInterstitial(true);
  EXPECT_TRUE(IsShown("InterstitialAd"));
  EXPECT_EQ(Ads().countdownAds, 90);
}

TEST_F(AdmobAdsTest, ASceneLoadDropsTheCallbackButNotTheAd) {
  LaunchToHome();
  AskInterstitial();
  Scenes::Load("HomeScene");
  CloseAd();
  EXPECT_THAT(calls, IsEmpty());
  // The ad must give the time scale back even though its callback went with the old scene.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdmobAdsTest, FailedLoadsAreRetriedOnGameTime) {
  LaunchToHome(AdSupply::NoFill);
  AskInterstitial();
  EXPECT_FALSE(AskVideo());
  EXPECT_THAT(calls, ElementsAre("closed", "not loaded"));
  EXPECT_FALSE(IsShown("AdBanner"));

  Time::SetScale(0);
  // Lets reports already on their way arrive, so that Forget clears them and the next 20 seconds
  // show nothing but retries, of which there must be none.
  Step(1);
  Forget();
  Step(20);
  EXPECT_THAT(transcript.analytics, IsEmpty());
  EXPECT_THAT(transcript.attribution, IsEmpty());

  Time::SetScale(1);
  Step(15);
  const auto reports = TakeReports(transcript.analytics);
  EXPECT_THAT(reports, Contains("ad_inter_fail errormsg=NoFill").Times(testing::Ge(4)));
  // The video's failure is reported once for the request that missed it, unlike the
  // interstitial's, which comes with each retry seen here.
  EXPECT_THAT(reports, Contains("ads_reward_fail placement=Daily errormsg=NoFill").Times(1));
}

TEST_F(AdmobAdsTest, AdsThatFailToDisplayPayNothingAndLoadAgain) {
  LaunchToHome(AdSupply::ShowFails);
  EXPECT_TRUE(AskVideo());
  Step();
  // The video is loading again, so an interstitial stands in.
  EXPECT_TRUE(AskVideo());
  Step(1);
  AskInterstitial();
  Step(1);
  EXPECT_THAT(calls, ElementsAre("closed"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Ads().IsLoadedInterstitial() && Ads().IsLoadedVideoReward());
}

TEST_F(AdmobAdsTest, AnUnwatchedVideoIsNotPaidByALaterInterstitial) {
  LaunchToHome();
  AskVideo();
  CloseAd();
  AskInterstitial();
  CloseAd();
  // The skipped video's reward must not stay behind and be paid when the interstitial closes.
  EXPECT_THAT(TakeCalls(), ElementsAre("dismissed", "closed"));

  // Under an open ad, the video fails to display.
  Step(1);
  AskInterstitial(true);
  AskVideo();
  CloseAd();
  EXPECT_THAT(calls, testing::Not(Contains("reward")));
}

TEST_F(AdmobAdsTest, AnInterstitialStandsInForAMissingVideo) {
  LaunchToHome();
  UseUpTheVideo();
  Ads().countdownAds = 10;
  EXPECT_TRUE(AskVideo());
  EXPECT_EQ(Ads().countdownAds, 10);
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("reward", "dismissed"));
  EXPECT_THAT(TakeReports(transcript.attribution),
              Contains(testing::EndsWith("ad_format=INTER placement=Daily")));
}

TEST_F(AdmobAdsTest, AStandInThatFailsToDisplayIsNotPaidByAnother) {
  LaunchToHome();
  UseUpTheVideo();
  const Ref<Node> otherAd = Instantiate(HouseAdPaths::kAppOpen);
  EXPECT_TRUE(AskVideo());
  Step(1);
  otherAd->DestroyNow();
  AskInterstitial(true);
  CloseAd();
  EXPECT_THAT(calls, testing::Not(Contains("reward")));
}

TEST_F(AdmobAdsTest, WithAdsRemovedNothingStandsInForAMissingVideo) {
  LaunchToHome();
  UseUpTheVideo();
  UseProfile::SetIsRemoveAds(true);
  EXPECT_FALSE(AskVideo());
  EXPECT_THAT(calls, ElementsAre("not loaded"));
  EXPECT_THAT(TakeReports(transcript.analytics),
              ElementsAre("ads_reward_offer placement=Daily",
                          "watch_video_game actionWatch=Daily has_ads=False has_internet=True "
                          "level=2"));
}

TEST_F(AdmobAdsTest, AVideoBringsTheNextInterstitialNearerUntilItIsWatched) {
  LaunchToHome();
  Ads().countdownAds = 10;
  AskVideo();
  EXPECT_EQ(Ads().countdownAds, 40);
  // The reward is the first call to come, while the video is still open. By then the countdown has
  // gone from 40 to nearly nothing.
  StepUntil([&] { return !calls.empty(); });
  EXPECT_LT(Ads().countdownAds, 0.1f);
  CloseAd();
  EXPECT_THAT(calls, ElementsAre("reward", "dismissed"));
}

TEST_F(AdmobAdsTest, TheBannerComesWithTheNetworkAndKeepsToItsBand) {
  host.online = false;
  LaunchToHome();
  EXPECT_FALSE(IsShown("AdBanner"));
  host.online = true;
  Step(1);
  const Rect band = Stage::ScreenRect(Shown("AdBanner"));
  EXPECT_EQ(band.min, Vec2(0));
  EXPECT_EQ(band.max, Vec2(1080, kBannerHeight));
  Tap("AdBanner");
  EXPECT_EQ(Prefs().GetInt("Amount_Baner_Click"), 1);

  // Counted before the banner goes, so that the comparison below allows it at most three batches
  // of its own.
  const size_t drawCalls = Stage::Paint().Batches().size();
  Ads().DestroyBanner();
  EXPECT_FALSE(IsShown("AdBanner"));
  EXPECT_LE(drawCalls, Stage::Paint().Batches().size() + 3);

  UseProfile::SetIsRemoveAds(true);
  Relaunch();
  Step(1);
  EXPECT_FALSE(IsShown("AdBanner"));
}

}  // namespace
}  // namespace kestrum
