/*
 * Registers what is later looked up by name: a template with the two attribution components, and
 * loaders for two default sprites.
 */
#include "layouts/online_services.h"

#include "engine/assets/assets.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "game/ads_analytics/apps_flyer_manager.h"

namespace kestrum {

void RegisterOnlineServices() {
  RegisterTemplate(AppsFlyerManager::kResource, [](Node& root) {
    root.Add<AttributionStarter>();
    root.Add<AppsFlyerManager>();
  });
  for (const char* name : {"avatar", "flag"}) {
    // Captured by value, since the loader outlives the loop.
    Resources::Register<Sprite>(name, [name] { return Assets::GetSprite(name); });
  }
}

}  // namespace kestrum
