/*
 * Gives the rest of the game one place to reach the current player's profile, quit the application
 * and ask about the platform.
 */
#include "game/backend/context.h"

#include "engine/host/application.h"
#include "engine/host/platform_bridge.h"
#include "game/framework/firebase_config.h"
#include "game/online_config/remote_config_controller.h"

namespace kestrum {

std::shared_ptr<ProfileModel> Context::CurrentUserPlayfabProfile() {
  // Changes made to the new empty profile are lost, so store one first if they must last.
  return *profile ? *profile : std::make_shared<ProfileModel>();
}

// Null clears the stored profile, as a reconnection does.
void Context::SetCurrentUserPlayfabProfile(std::shared_ptr<ProfileModel> value) {
  *profile = std::move(value);
}

void Context::ExitGame() { Application::Current().Quit(); }

int Context::MAX_LEVEL() {
  return RemoteConfigController::GetBoolConfig(FirebaseConfig::TEST_LEVEL_CAGE_BOOM, true) ? 2500
                                                                                           : 1700;
}

std::optional<int> Context::GetSDKLevel() {
  return PlatformBridge::StaticInt("android.os.Build$VERSION", "SDK_INT");
}

}  // namespace kestrum
