/*
 * Keeps a banner at the bottom of the screen. Initialisation connects the events, creates the unit
 * and then shows it; a failed load plans another ShowBanner shortly after, through a single retry
 * handle that success, a new failure or DestroyBanner stops.
 */
#include "game/ads_analytics/admob_ads.h"
#include "game/ads_analytics/apps_flyer_manager.h"
#include "game/framework/helper.h"
#include "game/framework/sdks.h"
#include "game/framework/settings.h"
#include "game/profile/use_profile.h"
#include "sdk/ads/ad_mediation.h"

namespace kestrum {
namespace {

constexpr float kWidth = 520;
constexpr float kRetrySeconds = 0.3f;

BannerAds& Banners() { return Sdks::Ads().Banners(); }

}  // namespace

const std::string& AdmobAds::BanerAdUnitId() { return Settings::Current().bannerUnit; }

void AdmobAds::InitializeBannerAds() {
  BannerAds& ads = Banners();
  ads.loaded.Connect(this, &AdmobAds::OnBannerAdLoadedEvent);
  ads.loadFailed.Connect(this, &AdmobAds::OnBannerAdLoadFailedEvent);
  ads.clicked.Connect(this, &AdmobAds::OnBannerAdClickedEvent);
  ads.revenuePaid.Connect(this, &AdmobAds::OnAdRevenuePaidEvent);
  ads.Create(BanerAdUnitId(), BannerPosition::BottomCenter);
  ads.SetExtraParameter(BanerAdUnitId(), "adaptive_banner", "true");
  ads.SetBackgroundColor(BanerAdUnitId(), kBlack);
  ads.SetWidth(BanerAdUnitId(), kWidth);
  ShowBanner();
}

void AdmobAds::ShowBanner() {
  // Checked on each call, so a retry that comes due after the player has removed ads shows
  // nothing.
  if (UseProfile::IsRemoveAds() || wasShowMer) return;
  Banners().Show(BanerAdUnitId());
  AppsFlyerManager::Instance()->SendEvent(AFEvents::AF_BANNER_DISPLAYED);
}

void AdmobAds::DestroyBanner() {
  // A pending retry would otherwise show the banner again. The unit is only hidden, so ShowBanner
  // can bring it back.
  reloadBannerCoru.Stop();
  Banners().Hide(BanerAdUnitId());
}

void AdmobAds::OnBannerAdLoadedEvent() {
  Log::Info("Request success");
  reloadBannerCoru.Stop();
}

void AdmobAds::OnBannerAdLoadFailedEvent(const AdError&) {
  // Stopping the old retry first leaves at most one waiting.
  reloadBannerCoru.Stop();
  reloadBannerCoru = StartRoutine(Helper::StartAction([this] { ShowBanner(); }, kRetrySeconds));
}

void AdmobAds::OnBannerAdClickedEvent() {
  Log::Info("Click Baner !!!");
  amountBanerClick.Increment();
}

}  // namespace kestrum
