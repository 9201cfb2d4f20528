/*
 * Makes, keeps and looks up services by type. Resolve looks among the singletons first, then the
 * transients, and drops singletons whose component is gone before it answers. Reset and
 * HandleNewSceneLoaded treat instances that outlast a scene apart from the rest.
 */
#include "game/framework/service_factory.h"

namespace kestrum {

std::shared_ptr<void> ServiceFactory::Resolve(std::type_index type, bool onlyExisting) {
  if (!singletons.contains(type)) {
    return transients.contains(type) ? transients.at(type)().object : nullptr;
  }
  ForgetDestroyed();
  if (singletonInstances.contains(type)) return singletonInstances.at(type).object;

  const Factory make = singletons.at(type);
  // The factory is null for a singleton registered as an instance, which cannot be made again once
  // its component is destroyed.
  if (onlyExisting || !make) return nullptr;
  Service service = make();
  service.madeBy = make;
  singletonInstances[type] = service;
  // The service is told, but its routine is not run.
  if (service.multiScene) static_cast<void>(service.multiScene->HandleNewSceneLoaded());
  return service.object;
}

void ServiceFactory::Reset() {
  singletons.clear();
  transients.clear();
  std::erase_if(singletonInstances, [](const auto& entry) { return !entry.second.multiScene; });
  // Survivors are registered again with their own factory, since Resolve ignores instances without
  // a registration.
  for (const auto& [type, service] : singletonInstances) singletons[type] = service.madeBy;
}

void ServiceFactory::HandleNewSceneLoaded() {
  // A copy, since a routine's first step may use the locator.
  for (const auto& [type, service] : std::map(singletonInstances)) {
    if (!service.multiScene || !service.component || !service.IsAlive()) continue;
    (*service.component)->StartRoutine(service.multiScene->HandleNewSceneLoaded());
  }
}

void ServiceFactory::ForgetDestroyed() {
  std::erase_if(singletonInstances, [](const auto& entry) { return !entry.second.IsAlive(); });
}

}  // namespace kestrum
