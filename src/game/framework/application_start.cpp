#include "game/framework/application_start.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "game/framework/message_router.h"
#include "game/framework/service_factory.h"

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
    services.Resolve<MessageRouter>()->Reset();
    services.Reset();
  });
}

void ApplicationStart::RegisterServices() {}

}  // namespace kestrum
