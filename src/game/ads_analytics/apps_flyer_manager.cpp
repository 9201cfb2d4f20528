/*
 * Passes game events to the attribution service through a component that is found or created when
 * first asked for, and starts that service from a separate component.
 */
#include "game/ads_analytics/apps_flyer_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/framework/sdks.h"

namespace kestrum {

Ref<AppsFlyerManager> AppsFlyerManager::Instance() {
  if (!instance) instance = Scenes::FindActive<AppsFlyerManager>();
  // Reached only when the search of the scenes found none.
  if (!instance) instance = Instantiate<AppsFlyerManager>(kResource);
  return instance;
}

void AppsFlyerManager::SendEvent(const std::string& eventName, const EventParameters& eventValues) {
  Sdks::Attribution().SendEvent(eventName, eventValues);
}

void AppsFlyerManager::LogLevelAchieved(int level) {
  // The level travels as text, so level 12 goes out as "12".
  SendEvent(AFEvents::AF_LEVEL_ACHIEVED, {{"level", std::to_string(level)}});
}

void AttributionStarter::Created() {
  GetNode().KeepAcrossScenes();
  Sdks::Attribution().Start();
}

}  // namespace kestrum
