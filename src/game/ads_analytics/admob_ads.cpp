/*
 * Starts the ad SDK and takes interstitials from request to close. A request passes the
 * remove-ads, level and pacing checks, then shows a loaded ad or runs its callback at once. While
 * an ad is up its callback waits in a slot; the SDK's events stop and restart game time, run and
 * empty the slots, and ask for the next ad. The loading flag ties these steps together and keeps
 * requests from piling up.
 */
#include "game/ads_analytics/admob_ads.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tweens/tween.h"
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

// Far above any delay, so that the first interstitial of a run is due.
constexpr float kCountdownAtStart = 10'000;
constexpr float kOpenAppCountdownAtStart = 1000;
constexpr float kDefaultDelay = 90;
constexpr float kRetrySeconds = 3;
constexpr auto kCurrency = "USD";

FullScreenAds& Interstitials() { return Sdks::Ads().Interstitials(); }

void Run(const Action& callback) {
  if (callback) callback();
}

}  // namespace

void AdmobAds::Init() {
  countdownAds = kCountdownAtStart;
  countdownAdsOpenAppAds = kOpenAppCountdownAtStart;
  CheckResetCaping();
  Scenes::Loaded().Connect(this, &AdmobAds::OnSceneLoaded);

  AdMediation& ads = Sdks::Ads();
  // Connected before Initialize, so that the ad formats are set up even if the SDK reports back at
  // once.
  ads.initialized.Connect(this, [this] {
    InitInterstitial();
    InitializeRewardedAds();
    InitializeBannerAds();
  });
  ads.SetVerboseLogging(true);
  ads.SetSdkKey(Settings::Current().adSdkKey);
  ads.Initialize();
  _isInited = true;
}

const std::string& AdmobAds::InterstitialAdUnitId() { return Settings::Current().interstitialUnit; }

void AdmobAds::RunAndClear(Action& slot) {
  // A copy, since the callback may replace itself.
  Guarded("an ad's callback", [callback = slot] { Run(callback); });
  slot = nullptr;
}

// Real time, so the clock also runs while an interstitial has set the time scale to 0.
void AdmobAds::Update() { countdownAds += Time::RealDelta(); }

void AdmobAds::OnSceneLoaded(const std::string&) {
  _actionRewardVideo = _actionClose = actionInterstitialClose = nullptr;
}

// Serves interstitials, videos and the banner. The same parameters go out under two event names
// and to attribution, straight to the SDKs and so without the initialisation check of
// AnalyticsController.
void AdmobAds::OnAdRevenuePaidEvent(const AdInfo& ad) {
  const std::string platform = Sdks::Ads().PlatformName();
  const EventParameters impression{{"ad_platform", platform},
                                   {"ad_source", ad.networkName},
                                   {"ad_unit_name", ad.adUnitId},
                                   {"value", ad.revenue},
                                   {"currency", kCurrency}};
  Sdks::Analytics().LogEvent("ad_max", impression);
  Sdks::Analytics().LogEvent("ad_impression", impression);
  Sdks::Attribution().LogAdRevenue(
      {platform, Sdks::Ads().MediationNetwork(), kCurrency, ad.revenue},
      {{"ad_platform", platform},
       {"ad_source", ad.networkName},
       {"ad_unit_name", ad.adUnitId},
       {"ad_format", ad.adFormat},
       {"placement", ad.placement}});
}

void AdmobAds::InitInterstitial() {
  FullScreenAds& ads = Interstitials();
  ads.loaded.Connect(this, &AdmobAds::OnInterstitialLoadedEvent);
  ads.loadFailed.Connect(this, &AdmobAds::OnInterstitialFailedEvent);
  ads.displayFailed.Connect(this, &AdmobAds::InterstitialFailedToDisplayEvent);
  ads.hidden.Connect(this, &AdmobAds::OnInterstitialHiddenEvent);
  ads.clicked.Connect(this, &AdmobAds::OnInterstitialClickedEvent);
  ads.displayed.Connect(this, &AdmobAds::OnInterstitialDisplayedEvent);
  RequestInterstitial();
  ads.revenuePaid.Connect(this, &AdmobAds::OnAdRevenuePaidEvent);
}

void AdmobAds::ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog,
                                Action actionIniterClose, const std::string& level) {
  if (UseProfile::IsRemoveAds()) return Run(actionIniterClose);
  if (isShowImmediatly) {
    return ShowInterstitialHandle(true, actionWatchLog, std::move(actionIniterClose), level);
  }
  const float firstLevel =
      RemoteConfigController::GetFloatConfig(FirebaseConfig::LEVEL_START_SHOW_INITSTIALL, 1);
  // With a remote value of 5, level 4 gets no ad and level 5 goes on to the pacing check.
  if (firstLevel > static_cast<float>(UseProfile::LevelEggChest())) return Run(actionIniterClose);

  const float delay =
      RemoteConfigController::GetFloatConfig(FirebaseConfig::DELAY_SHOW_INITSTIALL, kDefaultDelay);
  Log::Error("ShowInterstitialHandle_{}", delay);
  // More than the delay must have passed: with 90, a clock at exactly 90 shows nothing. The start
  // value of 10,000 passes.
  if (countdownAds <= delay) return Run(actionIniterClose);
  ShowInterstitialHandle(false, actionWatchLog, std::move(actionIniterClose), level);
  Log::Error("ShowInterstitialHandle");
}

void AdmobAds::ShowInterstitialHandle(bool isShowImmediatly, const std::string& actionWatchLog,
                                      Action actionIniterClose, const std::string& /*level*/) {
  lockShowOpenAppAds = true;
  if (!IsLoadedInterstitial()) {
    Run(actionIniterClose);
    return RequestInterstitial();
  }
  // Stored before Show, so that the ad's events find it. It replaces a callback still waiting
  // there.
  actionInterstitialClose = std::move(actionIniterClose);
  Interstitials().Show(InterstitialAdUnitId(), actionWatchLog);
  // An immediate ad leaves the pacing clock running, so a paced one may follow it soon.
  if (!isShowImmediatly) countdownAds = 0;
  AnalyticsController::OfHub().LogInterShow();
  UseProfile::kNumberOfAdsInDay.Add(1);
  UseProfile::SetNumberOfAdsInPlay(UseProfile::NumberOfAdsInPlay() + 1);
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_INTERS_LOGICGAME);
}

bool AdmobAds::IsLoadedInterstitial() const {
  return Interstitials().IsReady(InterstitialAdUnitId());
}

void AdmobAds::RequestInterstitial() {
  // The flag stays up from the request through the loaded event and falls when the ad fails, is
  // displayed, clicked or closed.
  if (_isLoading) return;
  Interstitials().Load(InterstitialAdUnitId());
  AnalyticsController::OfHub().LogInterLoad();
  _isLoading = true;
}

void AdmobAds::OnInterstitialLoadedEvent() {
  _isLoading = true;
  AnalyticsController::OfHub().LogInterReady();
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_INTERS_SUCCESSFULLYLOADED);
}

void AdmobAds::OnInterstitialFailedEvent(const AdError& error) {
  _isLoading = false;
  RunAndClear(actionInterstitialClose);
  // Each failure plans the next try, so loading goes on until it succeeds. If another request got
  // in first, the flag turns this one into a no-op.
  CallAfter(this, kRetrySeconds, [this] { RequestInterstitial(); });
  AnalyticsController::OfHub().LogInterLoadFail(error.code);
}

void AdmobAds::InterstitialFailedToDisplayEvent(const AdError&) {
  // Lowered first, or the request at the end would do nothing.
  _isLoading = false;
  // If it stood in for a video, the next interstitial must not pay for it. A video that is being
  // watched meanwhile still has to.
  if (!isVideoOnScreen) _actionRewardVideo = nullptr;
  RunAndClear(actionInterstitialClose);
  RequestInterstitial();
}

void AdmobAds::OnInterstitialDisplayedEvent() {
  Log::Info("InterstitialAdOpenedEvent");
  AnalyticsController::OfHub().HandleFireEvent_Total_Inter_Count();
  _isLoading = false;
  // Time stands still until OnInterstitialHiddenEvent sets the scale to 1, whatever it was before.
  Time::SetScale(0);
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_INTERS_DISPLAYED);
}

void AdmobAds::OnInterstitialClickedEvent() {
  amountInterClick.Increment();
  AnalyticsController::OfHub().LogInterClick();
  _isLoading = false;
}

void AdmobAds::OnInterstitialHiddenEvent() {
  _isLoading = false;
  Log::Info("InterstitialAdClosedEvent");
  Time::SetScale(1);
  // Time runs again by now, so a callback that sets the scale has the last word. The reward slot
  // is filled when this ad stood in for a video, and then the reward runs before the close
  // callback.
  RunAndClear(_actionRewardVideo);
  RunAndClear(_actionClose);
  RunAndClear(actionInterstitialClose);
  lockShowOpenAppAds = false;
  RequestInterstitial();
}

}  // namespace kestrum
