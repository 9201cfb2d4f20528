/*
 * Hands out the service providers of the run. Each accessor gives ProviderOr a function that makes
 * the built-in provider, and it is called only while the slot for that interface is empty.
 */
#include "game/framework/sdks.h"

#include "game/framework/settings.h"
#include "sdk/cloud_config/http_cloud_config.h"
#include "sdk/house_ads/house_ad_mediation.h"
#include "sdk/house_ads/house_app_open_ads.h"
#include "sdk/reporting/local_reporting.h"

namespace kestrum {
namespace {

template <class Interface, class Make>
Interface& ProviderOr(Make makeBuiltIn) {
  // A reference to the shared slot, so that the provider assigned below is found by later calls.
  auto& provider = Sdks::Provider<Interface>();
  if (!provider) provider = makeBuiltIn();
  return *provider;
}

}  // namespace

AdMediation& Sdks::Ads() {
  return ProviderOr<AdMediation>([] { return MakeHouseAdMediation(Settings::Current().ads); });
}

AppOpenAds& Sdks::AppOpen() {
  return ProviderOr<AppOpenAds>([] { return MakeHouseAppOpenAds(Settings::Current().ads); });
}

// Within the body, plain Analytics would name this member function, hence the qualified type.
Analytics& Sdks::Analytics() {
  return ProviderOr<kestrum::Analytics>([] { return std::make_unique<LocalAnalytics>(); });
}

Attribution& Sdks::Attribution() {
  return ProviderOr<kestrum::Attribution>([] { return std::make_unique<LocalAttribution>(); });
}

CloudConfig& Sdks::Cloud() {
  return ProviderOr<CloudConfig>(
      [] { return std::make_unique<HttpCloudConfig>(Settings::Current().remoteConfig); });
}

}  // namespace kestrum
