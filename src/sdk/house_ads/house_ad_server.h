#pragma once

#include <functional>
#include <optional>

#include "engine/core/signal.h"
#include "sdk/ads/ad_error.h"
#include "sdk/house_ads/ad_supply.h"

namespace kestrum {

class FullScreenAdView;

// Where the house ads' templates must be registered.
struct HouseAdPaths {
  // Each with a FullScreenAdView on its root.
  static constexpr auto kInterstitial = "Ads/InterstitialAd";
  static constexpr auto kRewarded = "Ads/RewardedAd";
  static constexpr auto kAppOpen = "Ads/AppOpenAd";
  // With a Button on its root or below.
  static constexpr auto kBanner = "Ads/BannerAd";
};

// Stands where an ad network's server would. It answers on the engine's real-time clock, so a run
// on virtual time always sees the same order of events. Nothing is called once `owner` has gone.
class HouseAdServer {
 public:
  static constexpr auto kNetworkName = "House";

  explicit HouseAdServer(AdSupply how) : supply(how) {}

  static void Connect(Owner owner, Action done);
  // `done` is given the reason when there is no ad.
  void Load(Owner owner, std::function<void(const std::optional<AdError>&)> done) const;
  // Covers the screen with the template at once, and calls one of the two in the next frame.
  void Open(Owner owner, const char* path, bool isLoaded,
            std::function<void(FullScreenAdView&)> opened,
            std::function<void(const AdError&)> failed) const;

 private:
  std::optional<AdError> WhyNotLoaded() const;
  std::optional<AdError> WhyNotOpened(bool isLoaded) const;

  AdSupply supply;
};

}  // namespace kestrum
