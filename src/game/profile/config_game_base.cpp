/*
 * Reads secrets from the environment at each call, and records the first version seen on the
 * device.
 */
#include "game/profile/config_game_base.h"

#include <cstdlib>

#include "engine/prefs/preference_store.h"

namespace kestrum {
namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset name, which a std::string can't be built from.
  return value ? value : "";
}

}  // namespace

int ConfigGameBase::VersionFirstInstall() {
  constexpr auto kKey = "VERSION_FIRST_INSTALL";
  // 0 means that nothing is stored yet; versionCode isn't 0, so a stored value is never
  // overwritten.
  if (const int stored = Prefs().GetInt(kKey, 0)) return stored;
  Prefs().SetInt(kKey, versionCode);
  return versionCode;
}

std::string ConfigGameBase::keystorePass() { return FromEnvironment("KESTRUM_SIGNING_PASSWORD"); }

std::string ConfigGameBase::AdAppKey() { return FromEnvironment("KESTRUM_AD_APP_KEY"); }

std::string ConfigGameBase::AttributionAppToken() {
  return FromEnvironment("KESTRUM_ATTRIBUTION_APP_TOKEN");
}

}  // namespace kestrum
