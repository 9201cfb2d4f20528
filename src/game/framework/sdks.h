#pragma once

#include <memory>

#include "engine/core/app_local.h"

namespace kestrum {

class AdMediation;
class Analytics;
class AppOpenAds;
class Attribution;
class CloudConfig;

// The outside services of this run. Each is the built-in provider, made on first use from the
// Settings, unless another has been put in its place before then.
struct Sdks {
  static AdMediation& Ads();
  static AppOpenAds& AppOpen();
  static kestrum::Analytics& Analytics();
  static kestrum::Attribution& Attribution();
  static CloudConfig& Cloud();

  template <class Interface>
  static std::unique_ptr<Interface>& Provider() {
    return AppState<std::unique_ptr<Interface>>();
  }
};

}  // namespace kestrum
