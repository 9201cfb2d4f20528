#pragma once

#include <string>

#include "engine/scene/component.h"
#include "sdk/reporting/reporting.h"

namespace kestrum {

struct AFEvents {
  static constexpr auto AF_INTERS_LOGICGAME = "af_inters_logicgame";
  static constexpr auto AF_INTERS_SUCCESSFULLYLOADED = "af_inters_successfullyloaded";
  static constexpr auto AF_INTERS_DISPLAYED = "af_inters_displayed";
  static constexpr auto AF_REWARDED_LOGICGAME = "af_rewarded_logicgame";
  static constexpr auto AF_REWARDED_SUCCESSFULLYLOADED = "af_rewarded_successfullyloaded";
  static constexpr auto AF_REWARDED_DISPLAYED = "af_rewarded_displayed";
  static constexpr auto AF_BANNER_DISPLAYED = "af_banner_displayed";
  static constexpr auto AF_LEVEL_ACHIEVED = "af_level_achieved";

  // Reserved: nothing sends these.
  static constexpr auto AF_APPOPEN_DISPLAYED = "af_appopen_displayed";
  static constexpr auto AF_MREC_DISPLAYED = "af_mrec_displayed";
  static constexpr auto AF_NATIVE_DISPLAYED = "af_native_displayed";
};

// The game's way to the attribution service.
class AppsFlyerManager final : public Component {
 public:
  static constexpr auto kResource = "AppsFlyerManager";

  // Never false: the one in the scene, or else a new copy of the resource.
  static Ref<AppsFlyerManager> Instance();
  static bool Exist() { return static_cast<bool>(instance); }

  void SendEvent(const std::string& eventName, const EventParameters& eventValues = {});
  void LogLevelAchieved(int level);

 private:
  static inline Ref<AppsFlyerManager> instance;
};

// Starts the attribution service, and keeps its node for the run.
class AttributionStarter final : public Component {
  void Created() override;
};

}  // namespace kestrum
