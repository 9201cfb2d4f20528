#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "sdk/house_ads/ad_supply.h"

namespace kestrum {

// What this run was started with. A feature whose address is empty makes no connection.
struct Settings {
  using Ads = AdSupply;

  static Settings& Current() { return AppState<Settings>(); }

  Ads ads = Ads::Fill;
  std::string remoteConfig;
  std::string server;
  std::string serverTest;
  std::string sheetHost;
  std::string pingTarget;
  bool showcase = false;

  // For the ad platform; never log them. The house ads need no key, and take any unit.
  std::string adSdkKey;
  std::string interstitialUnit = "0000000000000001";
  std::string rewardedUnit = "0000000000000002";
  std::string bannerUnit = "0000000000000003";
  std::string appOpenUnit = "0000000000000004";
};

}  // namespace kestrum
