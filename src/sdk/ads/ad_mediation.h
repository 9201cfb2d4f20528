#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "sdk/ads/ad_error.h"

namespace kestrum {

struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string adFormat;
  // Empty when the ad has none.
  std::string placement;
  // In US dollars.
  double revenue = 0;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// The events that every format has. All ad events come on the main thread, and never inside the
// call that caused them.
struct AdEvents {
  Signal<> loaded;
  Signal<const AdError&> loadFailed;
  Signal<> clicked;
  Signal<const AdInfo&> revenuePaid;
};

// Interstitials or rewarded videos. A loaded ad can be shown once.
class FullScreenAds : public AdEvents {
 public:
  virtual ~FullScreenAds() = default;

  virtual void Load(const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  // Ends in `displayFailed`, or in `displayed` and later `hidden`.
  virtual void Show(const std::string& unit, const std::string& placement) = 0;

  Signal<> displayed;
  Signal<const AdError&> displayFailed;
  Signal<> hidden;
  // Before `hidden`, for a rewarded video that was watched to its end.
  Signal<const AdReward&> rewardReceived;
};

enum class BannerPosition { BottomCenter };

class BannerAds : public AdEvents {
 public:
  virtual ~BannerAds() = default;

  // Starts to load; the banner stays hidden until Show.
  virtual void Create(const std::string& unit, BannerPosition position) = 0;
  virtual void SetExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void SetBackgroundColor(const std::string& unit, Color color) = 0;
  virtual void SetWidth(const std::string& unit, float width) = 0;
  // The banner appears as soon as it is loaded. After a failed load, this loads again.
  virtual void Show(const std::string& unit) = 0;
  virtual void Hide(const std::string& unit) = 0;
};

// What the game needs of an ad-mediation platform.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // As revenue reports name it: in words, and in the attribution service's terms.
  virtual std::string PlatformName() const = 0;
  virtual std::string MediationNetwork() const = 0;

  virtual void SetVerboseLogging(bool on) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Ends in `initialized`.
  virtual void Initialize() = 0;

  virtual FullScreenAds& Interstitials() = 0;
  virtual FullScreenAds& RewardedVideos() = 0;
  virtual BannerAds& Banners() = 0;

  Signal<> initialized;
};

}  // namespace kestrum
