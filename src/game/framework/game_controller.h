#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kestrum {

class AdmobAds;
class AnalyticsController;
class DataContain;
class HeartGame;
class IapController;
class MoneyEffectController;
class MusicManagerGameBase;
class StartLoading;
class UseProfile;

enum class SceneType { StartLoading, MainHome, GamePlay };

// The hub: it stands in the first scene, starts the long-lived managers and outlasts every scene.
class GameController final : public Component {
 public:
  // False until the first scene has been built.
  static Ref<GameController> Instance() { return instance; }

  void Init();
  void SetUp();
  // Through a fade to black.
  void LoadScene(const std::string& sceneName);

  Ref<MoneyEffectController> moneyEffectController;
  Ref<UseProfile> useProfile;
  Ref<DataContain> dataContain;
  Ref<MusicManagerGameBase> musicManager;
  Ref<AdmobAds> admobAds;
  Ref<kestrum::AnalyticsController> AnalyticsController;
  Ref<IapController> iapController;
  Ref<HeartGame> heartGame;
  Ref<StartLoading> startLoading;

  // Not used.
  SceneType currentScene = SceneType::StartLoading;

 private:
  void Created() override;

  static inline Ref<GameController> instance;
};

}  // namespace kestrum
