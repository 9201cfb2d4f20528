/*
 * Runs the win popup: a click on its button asks for an interstitial, and the rest happens in the
 * callback given to it.
 */
#include "game/popups/winbox.h"

#include "game/ads_analytics/admob_ads.h"
#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/framework/scene_name.h"
#include "game/popups/make_once.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {

Winbox& Winbox::Setup() {
  if (MakeOnce(_instance, PathPrefabs::WIN_BOX)) _instance->Init();
  return *_instance;
}

void Winbox::Init() { nextButton->onClick.Connect(this, &Winbox::HandleNext); }

void Winbox::HandleNext() {
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  const auto advance = [this, hub] {
    // The level is raised before the load, so the home scene finds the new one.
    UseProfile::kCurrentLevel.Add(1);
    Close();
    hub->LoadScene(SceneName::HOME_SCENE);
  };
  hub->admobAds->ShowInterstitial(false, "InterWinBox", Bind(this, advance));
}

}  // namespace kestrum
