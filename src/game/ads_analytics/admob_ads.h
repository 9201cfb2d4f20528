#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/ads_analytics/action_watch_video.h"
#include "game/ads_analytics/ad_counters.h"

namespace kestrum {

struct AdError;
struct AdInfo;

// The hub's ad manager: paced interstitials, rewarded videos and the banner.
//
// Any callback may be empty. One that has to wait for an ad is dropped unrun by a scene load, and
// by a newer request that shows an ad. It may outlive its caller, so pass it through Bind.
class AdmobAds final : public Component, public AdCounters {
 public:
  void Init();

  // --- Interstitials (admob_ads.cpp)

  // `actionIniterClose` runs once: when the ad closes or fails to display, or inside this call when
  // none is shown. Game time stands still while one is on screen. `isShowImmediatly` skips the
  // level gate and the pacing; `actionWatchLog` is the placement; `level` is not used.
  void ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog,
                        Action actionIniterClose, const std::string& level = {});
  bool IsLoadedInterstitial() const;
  // Does nothing while a load is in flight or a loaded ad waits.
  void RequestInterstitial();

  // --- Rewarded videos (admob_ads_rewarded.cpp)

  // Shows a video, or else a loaded interstitial whose close counts as watching. With nothing to
  // show, or offline, `actionNotLoadedVideo` runs inside this call and the result is false.
  bool ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                       ActionWatchVideo actionType, const std::string& level);
  // When there is no video, also asks for an interstitial to stand in.
  bool IsLoadedVideoReward();
  bool IsLoadedAds() { return IsLoadedVideoReward() || IsLoadedInterstitial(); }
  void LoadRewardedAd();
  void InitRewardVideo() { InitializeRewardedAds(); }

  // --- The banner (admob_ads_banner.cpp)

  void ShowBanner();
  void DestroyBanner();

  // The pacing clock, in real seconds: an interstitial is due once it has passed the remote delay.
  float countdownAds = 0;
  // Keeps ShowBanner from showing it.
  bool wasShowMer = false;
  // Of the latest request that was made online.
  ActionWatchVideo actionWatchVideo = ActionWatchVideo::None;

  // Nothing reads these.
  bool offBanner = false;
  float countdownAdsOpenAppAds = 0;
  bool IsMRecReady = false;
  bool _isInited = false;
  bool canShowOpenAppAds = false;
  bool wasShowOpenAppAdsInGame = false;
  bool lockShowOpenAppAds = false;
  int coutOpenAdsLoad = 0;
  bool showingMREC = false;
  int errorCodeLoadFail_Inter = 0;
  int numRequestedInScene_Video = 0;

 private:
  static const std::string& InterstitialAdUnitId();
  static const std::string& RewardedAdUnitId();
  static const std::string& BanerAdUnitId();
  // Also drops a callback that is stored in `slot` during the run.
  static void RunAndClear(Action& slot);

  void Update() override;
  void OnSceneLoaded(const std::string& scene);
  void OnAdRevenuePaidEvent(const AdInfo& ad);

  void InitInterstitial();
  void ShowInterstitialHandle(bool isShowImmediatly, const std::string& actionWatchLog,
                              Action actionIniterClose, const std::string& level);
  void OnInterstitialLoadedEvent();
  void OnInterstitialFailedEvent(const AdError& error);
  void InterstitialFailedToDisplayEvent(const AdError& error);
  void OnInterstitialDisplayedEvent();
  void OnInterstitialClickedEvent();
  void OnInterstitialHiddenEvent();

  void InitializeRewardedAds();
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent(const AdError& error);
  void OnRewardedAdFailedToDisplayEvent(const AdError& error);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdClickedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();

  void InitializeBannerAds();
  void OnBannerAdLoadedEvent();
  void OnBannerAdLoadFailedEvent(const AdError& error);
  void OnBannerAdClickedEvent();

  Action actionInterstitialClose;
  // An interstitial is being loaded, or is loaded and waits.
  bool _isLoading = false;

  // Of the latest rewarded request that showed an ad.
  Action _actionClose;
  Action _actionRewardVideo;
  Action _actionNotLoadedVideo;
  bool isVideoDone = false;
  bool isVideoOnScreen = false;

  RoutineHandle reloadBannerCoru;
};

// Not used.
class AdmobController final : public Component {};

}  // namespace kestrum
