/*
 * Sets up the two configuration stores, each at most once a run through BeginInit; the first also
 * fetches, activates the values and marks analytics as ready, while the second just logs.
 */
#include "game/online_config/remote_config_controller.h"

#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/firebase_config.h"
#include "game/framework/sdks.h"

namespace kestrum {
namespace {

constexpr std::chrono::seconds kShortCache{10};

}  // namespace

void RemoteConfigController::RemoteConfigFirebaseInit() {
  if (!BeginInit()) return;
  Sdks::Cloud().Fetch(kShortCache, [](TaskOutcome) {
    if (Sdks::Cloud().Info().lastFetchStatus != FetchStatus::Success) return;
    Sdks::Cloud().Activate();
    // Must come before the getter below, which gives its default for a key that is not in the set.
    ReloadFirebaseKeys();
    Log::Error("LEVEL_START_SHOW_INITSTIALL{}",
               GetFloatConfig(FirebaseConfig::LEVEL_START_SHOW_INITSTIALL, 1));
    AnalyticsController::SetFirebaseInitialized(true);
  });
}

void GRemoteConfig::RemoteConfigFirebaseInit() {
  if (BeginInit()) DebugLog("RemoteConfig configured and ready!");
}

}  // namespace kestrum
