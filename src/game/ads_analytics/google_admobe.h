#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/framework/settings.h"
#include "sdk/ads/app_open_ads.h"

namespace kestrum {

// Shows an app-open ad as soon as the first has loaded, and after that when the game returns to the
// foreground. The game's own flow does not use it. To wire it in, call Init once and forward every
// change of visibility.
class GoogleAdmobe final : public Component {
 public:
  static constexpr int MaxAOARetry = 10;
  // In real seconds.
  static constexpr double MinShowInterval = 3;

  void Init();
  void LoadAOA();
  // True when a show was started.
  bool TryShowAOAIfAvailable();
  void OnAppStateChanged(AppVisibility state);

  bool IsReady() const { return isReady; }
  bool IsShowingAds() const { return isShowingAds; }

 private:
  void Destroyed() override { appOpenAd.reset(); }

  void OnInitialized(const AppOpenAds::Status& status);
  void OnLoaded(std::unique_ptr<AppOpenAd> ad, const AdError& error);
  void RegisterAOAEventHandlers(AppOpenAd& ad);
  void LoadNext();
  // Only logs: app-open revenue is not reported.
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const std::string& type,
                                   const std::string& info, const AdValue& value);

  std::string AOAID = Settings::Current().appOpenUnit;
  bool isReady = false;
  bool isShowingAds = false;
  bool isLoadingAOA = false;
  std::unique_ptr<AppOpenAd> appOpenAd;
  // Since the last load that succeeded.
  int AOAtryTimes = 0;
  double lastShowTime = -999;
  bool isFirstGame = false;
};

}  // namespace kestrum
