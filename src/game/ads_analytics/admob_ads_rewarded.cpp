#include "engine/host/host.h"
#include "engine/tweens/tween.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/ads_analytics/apps_flyer_manager.h"
#include "game/framework/firebase_config.h"
#include "game/framework/sdks.h"
#include "game/framework/settings.h"
#include "game/online_config/remote_config_controller.h"
#include "game/profile/use_profile.h"
#include "sdk/ads/ad_mediation.h"

namespace kestrum {
namespace {

constexpr float kDefaultPacingBonus = 30;
constexpr float kRetrySeconds = 15;

FullScreenAds& Videos() { return Sdks::Ads().RewardedVideos(); }

}  // namespace

const std::string& AdmobAds::RewardedAdUnitId() { return Settings::Current().rewardedUnit; }

void AdmobAds::InitializeRewardedAds() {
  FullScreenAds& ads = Videos();
  ads.loaded.Connect(this, &AdmobAds::OnRewardedAdLoadedEvent);
  ads.loadFailed.Connect(this, &AdmobAds::OnRewardedAdFailedEvent);
  ads.displayFailed.Connect(this, &AdmobAds::OnRewardedAdFailedToDisplayEvent);
  ads.displayed.Connect(this, &AdmobAds::OnRewardedAdDisplayedEvent);
  ads.clicked.Connect(this, &AdmobAds::OnRewardedAdClickedEvent);
  ads.hidden.Connect(this, &AdmobAds::OnRewardedAdDismissedEvent);
  ads.rewardReceived.Connect(this, [this](const AdReward&) { OnRewardedAdReceivedRewardEvent(); });
  ads.revenuePaid.Connect(this, &AdmobAds::OnAdRevenuePaidEvent);
  LoadRewardedAd();
}

void AdmobAds::LoadRewardedAd() { Videos().Load(RewardedAdUnitId()); }

bool AdmobAds::IsLoadedVideoReward() {
  if (Videos().IsReady(RewardedAdUnitId())) return true;
  RequestInterstitial();
  return false;
}

bool AdmobAds::ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                               ActionWatchVideo actionType, const std::string& level) {
  AnalyticsController& analytics = AnalyticsController::OfHub();
  lockShowOpenAppAds = true;
  if (!Host::Current().IsOnline()) {
    if (actionNotLoadedVideo) actionNotLoadedVideo();
    analytics.LogWatchVideo(actionType, true, false, level);
    return false;
  }

  actionWatchVideo = actionType;
  const std::string placement = EnumName(actionType);
  analytics.LogRequestVideoReward(placement);
  const bool hasVideo = IsLoadedVideoReward();
  // A player who has removed ads gets no interstitial, so none can stand in for the video.
  if (!hasVideo && (UseProfile::IsRemoveAds() || !IsLoadedInterstitial())) {
    Log::Info("No ads !!!");
    if (actionNotLoadedVideo) actionNotLoadedVideo();
    analytics.LogWatchVideo(actionType, false, true, level);
    return false;
  }

  // Filled before anything is shown, so that the ad's events find them. A refused request has
  // returned by now and leaves the callbacks of an earlier ad alone.
  _actionNotLoadedVideo = std::move(actionNotLoadedVideo);
  _actionClose = std::move(actionClose);
  _actionRewardVideo = std::move(actionReward);
  if (!hasVideo) {
    // No close callback is passed, since the stored reward and close callbacks run when the
    // interstitial is hidden. The immediate form skips the level gate and the pacing, which could
    // otherwise refuse the ad.
    ShowInterstitial(true, placement, nullptr, level);
    analytics.LogWatchVideo(actionType, true, true, level);
    Log::Info("ShowInterstitial !!!");
    return true;
  }

  Videos().Show(RewardedAdUnitId(), placement);
  analytics.LogWatchVideo(actionType, true, true, level);
  analytics.LogVideoRewardShow(placement);
  analytics.LogVideoRewardShow();
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_REWARDED_LOGICGAME);
  // Brings the next interstitial nearer: with the fallback values, a clock at 65 goes to 95 and is
  // past the delay of 90. The reward event later sets the clock to 0.
  countdownAds += RemoteConfigController::GetFloatConfig(
      FirebaseConfig::PLUS_SECOND_AFTER_WACTH_REWARD, kDefaultPacingBonus);
  return true;
}

void AdmobAds::OnRewardedAdLoadedEvent() {
  AnalyticsController::OfHub().LogVideoRewardReady();
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_REWARDED_SUCCESSFULLYLOADED);
}

void AdmobAds::OnRewardedAdFailedEvent(const AdError& error) {
  CallAfter(this, kRetrySeconds, [this] { LoadRewardedAd(); });
  // A load belongs to no placement, so the name sent is that of the latest online request, or None
  // before the first one.
  AnalyticsController::OfHub().LogVideoRewardLoadFail(EnumName(actionWatchVideo), error.code);
}

void AdmobAds::OnRewardedAdFailedToDisplayEvent(const AdError& error) {
  Log::Info("Rewarded ad failed to display with error code: {}", error.Text());
  isVideoDone = false;
  // The next interstitial must not pay for it.
  _actionRewardVideo = nullptr;
  LoadRewardedAd();
}

void AdmobAds::OnRewardedAdDisplayedEvent() {
  Log::Info("Rewarded ad displayed {}", isVideoDone ? "True" : "False");
  AnalyticsController::OfHub().HandleFireEvent_Total_Reward_Count();
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_REWARDED_DISPLAYED);
  isVideoDone = false;
  // Tells InterstitialFailedToDisplayEvent that the reward slot belongs to a video in progress and
  // must be kept.
  isVideoOnScreen = true;
}

void AdmobAds::OnRewardedAdClickedEvent() {
  amountVideoRewardClick.Increment();
  Log::Info("Rewarded ad clicked");
  isVideoDone = true;
  AnalyticsController::OfHub().LogClickToVideoReward(EnumName(actionWatchVideo));
}

void AdmobAds::OnRewardedAdDismissedEvent() {
  lockShowOpenAppAds = false;
  isVideoOnScreen = false;
  Log::Info("Rewarded ad dismissed");
  // A reward that is still here was not earned.
  _actionRewardVideo = nullptr;
  RunAndClear(_actionClose);
  LoadRewardedAd();
}

void AdmobAds::OnRewardedAdReceivedRewardEvent() {
  Log::Info("Rewarded ad received reward");
  isVideoDone = true;
  // This has to come before the dismissal, which empties the slot. Clearing it here also keeps a
  // second reward event from paying twice.
  RunAndClear(_actionRewardVideo);
  // The next paced interstitial now needs the full delay again, more than 90 seconds by default.
  countdownAds = 0;
  AnalyticsController::OfHub().LogVideoRewardShowDone(EnumName(actionWatchVideo));
}

}  // namespace kestrum
