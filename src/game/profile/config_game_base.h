#pragma once

#include <string>

namespace kestrum {

// What identifies this build to the stores and to the backend. Only versionCode is read while the
// game runs; the rest serves packaging. Secrets come from the environment, are empty when unset,
// and are never logged.
struct ConfigGameBase {
  static constexpr auto settingProductName = "Kestrum";
  static constexpr auto settingKeyStore = "kestrum";
  // KESTRUM_SIGNING_PASSWORD, for both.
  static std::string keyaliasPass() { return keystorePass(); }
  static std::string keystorePass();
  static constexpr auto settingAliasName = "kestrum";
  static constexpr auto settingLogo = "GAME_ICON";

  static constexpr int versionCode = 2023022501;
  static constexpr auto versionName = "1.0.9";
  static constexpr int settingVersionCode = versionCode;
  static constexpr auto settingVersionName = versionName;
  static constexpr auto productNameBuild = settingProductName;
  static constexpr auto package_name = "com.tarvelo.quarnelvisk";

  static std::string OPEN_LINK_RATE() { return std::string("market://details?id=") + package_name; }
  static constexpr auto FanpageLinkWeb = "https://kestrum.example/community";
  static constexpr auto FanpageLinkApp = FanpageLinkWeb;
  static constexpr auto LinkFeedback = FanpageLinkWeb;
  static constexpr auto LinkPolicy = "https://kestrum.example/privacy";
  static constexpr auto LinkTerm = "https://kestrum.example/terms";

  // KESTRUM_AD_APP_KEY and KESTRUM_ATTRIBUTION_APP_TOKEN, of services that the game does not use.
  static std::string AdAppKey();
  static std::string AttributionAppToken();

  // Without the number of the day's build.
  static constexpr int VersionCodeAll() { return versionCode / 100; }
  // The versionCode at the first call on this device. It is saved with the store's next save.
  static int VersionFirstInstall();
};

}  // namespace kestrum
