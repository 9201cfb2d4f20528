#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/enum_name.h"
#include "engine/core/signal.h"
#include "sdk/ads/ad_error.h"

namespace kestrum {

BOOST_DEFINE_ENUM_CLASS(AppVisibility, Background, Foreground)

struct AdValue {
  // Millionths of the currency's unit.
  int64_t micros = 0;
  std::string currencyCode;
};

// One loaded ad, which can be shown once. Its events come on the main thread, never inside Show,
// and a listener may destroy it.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;

  virtual std::string ResponseInfo() const = 0;
  // Ends in `failed`, or in `opened` and later `closed`.
  virtual void Show() = 0;

  Signal<const AdValue&> paid;
  Signal<> impressionRecorded;
  Signal<> clicked;
  Signal<> opened;
  Signal<> closed;
  Signal<const AdError&> failed;
};

// What the game needs of a source of app-open ads. Each callback runs on the main thread, in a
// later frame.
class AppOpenAds {
 public:
  struct Status {
    std::string text;
    // Whether each is ready, by name.
    std::map<std::string, bool> adapters;
  };
  // The error counts only when there is no ad.
  using LoadHandler = std::function<void(std::unique_ptr<AppOpenAd>, const AdError&)>;

  virtual ~AppOpenAds() = default;

  virtual void Initialize(std::function<void(const Status&)> done) = 0;
  virtual void Load(const std::string& unit, LoadHandler done) = 0;
};

}  // namespace kestrum
