/*
 * Prepares the service factory and starts the game services before the first scene. The message
 * router is registered first, and each scene unload then resets the router and the factory.
 */
#include "game/framework/application_start.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "game/framework/message_router.h"
#include "game/framework/service_factory.h"
#include "game/online_config/game_services.h"
#include "game/online_config/remote_config_controller.h"
#include "game/profile/use_profile.h"

namespace kestrum {

void ApplicationStart::OnStartBeforeSceneLoad() {
  RegisterSceneEvent();
  RegisterServices();
  Log::Info("AAAAAAAAAAAAAAAAAA");
}

void ApplicationStart::RegisterSceneEvent() {
  ServiceFactory::Instance().RegisterSingleton<MessageRouter>();
  Scenes::Unloaded().Connect(Application::Current(), [](const std::string&) {
    ServiceFactory& services = ServiceFactory::Instance();
    // The router is reached through the factory, so it is reset before the factory is.
    services.Resolve<MessageRouter>()->Reset();
    services.Reset();
  });
}

void ApplicationStart::RegisterServices() {
  // Skipped on a first install. Otherwise it is called before the Init of GameServices.
  if (!UseProfile::IsFirstTimeInstall()) RemoteConfigController::ReloadFirebaseKeys();
  RegisterService<GameServices>();
}

}  // namespace kestrum
