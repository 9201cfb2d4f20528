/*
 * Keeps one app-open ad in stock and puts it on screen. Initialization leads to a load, and a
 * finished load either retries, shows the ad at once if it is the first, or holds it for the next
 * return to the foreground. When an ad closes or fails to open it is dropped and the next load
 * begins. The callbacks and the public calls share the loading and showing flags, which keep loads
 * and shows from overlapping.
 */
#include "game/ads_analytics/google_admobe.h"

#include "engine/host/host.h"
#include "engine/time/time.h"
#include "game/framework/sdks.h"

namespace kestrum {

void GoogleAdmobe::Init() {
  Log::Info("[Admob] Init");
  isFirstGame = true;
  Sdks::AppOpen().Initialize(Bind(this, std::bind_front(&GoogleAdmobe::OnInitialized, this)));
  isReady = false;
}

void GoogleAdmobe::OnInitialized(const AppOpenAds::Status& status) {
  Log::Info("[Admob] Init status: {} - {}", status.text, status.adapters.size());
  for (const auto& [name, ready] : status.adapters) {
    Log::Info("[Admob] Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
  }
  LoadAOA();
}

void GoogleAdmobe::LoadAOA() {
  if (!Host::Current().IsOnline()) {
    Log::Warning("[Admob] No internet for AOA.");
    // An ad on screen is kept, so that its close is still heard.
    if (!isShowingAds) appOpenAd.reset();
    // Clearing the loading flag lets a later call start afresh once the device is online. Being
    // offline does not count as an attempt.
    isLoadingAOA = isReady = false;
    return;
  }
  if (isLoadingAOA) return Log::Info("[Admob] AOA is already loading.");
  isLoadingAOA = true;
  ++AOAtryTimes;
  // Nothing more is heard of an ad that is destroyed.
  appOpenAd.reset();
  // The close of a replaced ad is never heard, so without this the flag could stay set and block
  // every later show.
  isShowingAds = false;
  Log::Info("[Admob] Loading App Open Ad...");
  Sdks::AppOpen().Load(AOAID, Bind(this, std::bind_front(&GoogleAdmobe::OnLoaded, this)));
}

void GoogleAdmobe::OnLoaded(std::unique_ptr<AppOpenAd> ad, const AdError& error) {
  // Cleared before the retry below, which would otherwise stop at the check for a load under way.
  isLoadingAOA = false;
  isReady = ad != nullptr;
  if (!ad) {
    Log::Error("[Admob] AOA failed to load: {}", error.Text());
    // The count was raised when the load began, so failures 1 to 9 load again and the 10th stops.
    // A later show request can still start a load, but if that fails too, there is no retry until
    // some load succeeds.
    if (AOAtryTimes < MaxAOARetry) LoadAOA();
    return;
  }
  Log::Info("[Admob] AOA loaded. Response: {}", ad->ResponseInfo());
  AOAtryTimes = 0;
  appOpenAd = std::move(ad);
  RegisterAOAEventHandlers(*appOpenAd);
  if (isFirstGame) TryShowAOAIfAvailable();
  isFirstGame = false;
}

void GoogleAdmobe::RegisterAOAEventHandlers(AppOpenAd& ad) {
  ad.paid.Connect(this, [this](const AdValue& value) {
    Log::Info("[Admob] AOA paid {} {}", value.micros, value.currencyCode);
    OnAdRevenuePaidEvent(AOAID, "ADMOB_AOA", {}, value);
  });
  ad.impressionRecorded.Connect(this, [] { Log::Info("[Admob] AOA impression recorded."); });
  ad.clicked.Connect(this, [] { Log::Info("[Admob] AOA clicked."); });
  // The flag is set here and not at Show, so between the two only the interval check holds back a
  // second show.
  ad.opened.Connect(this, [this] {
    isShowingAds = true;
    Log::Info("[Admob] AOA opened.");
  });
  ad.closed.Connect(this, [this] {
    Log::Info("[Admob] AOA closed. Loading next.");
    LoadNext();
  });
  ad.failed.Connect(this, [this](const AdError& error) {
    Log::Error("[Admob] AOA open failed: {}", error.Text());
    LoadNext();
  });
}

void GoogleAdmobe::LoadNext() {
  isShowingAds = isReady = false;
  appOpenAd.reset();
  LoadAOA();
}

bool GoogleAdmobe::TryShowAOAIfAvailable() {
  if (isShowingAds) {
    Log::Info("[Admob] AOA is already showing.");
    return false;
  }
  // The starting value of -999 lets the first show through: at second 1 the difference is 1000.
  // After a show at second 10, requests are refused until second 13.
  if (Time::Real() - lastShowTime < MinShowInterval) {
    Log::Info("[Admob] Throttle show AOA.");
    return false;
  }
  if (!appOpenAd) {
    Log::Info("[Admob] AOA not ready, loading...");
    // The ad that this load brings is not shown on arrival, unless it is the first; it waits for
    // the next request.
    LoadAOA();
    return false;
  }
  Log::Info("[Admob] Showing AOA.");
  // Recorded before the outcome is known, so an ad that fails to open also uses up the interval.
  lastShowTime = Time::Real();
  appOpenAd->Show();
  return true;
}

void GoogleAdmobe::OnAppStateChanged(AppVisibility state) {
  Log::Info("[Admob] AppState: {}", EnumName(state));
  if (state == AppVisibility::Foreground) TryShowAOAIfAvailable();
}

void GoogleAdmobe::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const std::string& type,
                                        const std::string& /*info*/, const AdValue& /*value*/) {
  Log::Info("[Admob] Revenue {}", type);
}

}  // namespace kestrum
