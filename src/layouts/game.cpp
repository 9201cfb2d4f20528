/*
 * Wires the game together before its first scene is loaded: the assets are checked, the settings
 * stored, then texts, shaders, popups and scenes registered. The functions given for the scenes
 * run later, when their scene loads. Loading is asked for last, because it needs the loading scene
 * to be registered.
 */
#include "layouts/game.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "game/framework/application_start.h"
#include "game/framework/scene_name.h"
#include "game/scenes/start_loading.h"
#include "layouts/hub.h"
#include "layouts/play/play_scene.h"
#include "layouts/popups/level_popups.h"
#include "layouts/popups/offer_popups.h"
#include "layouts/popups/reward_popups.h"
#include "layouts/popups/service_popups.h"
#include "layouts/scenes/home_screen.h"
#include "layouts/scenes/loading_screen.h"
#include "layouts/shop/shop.h"
#include "layouts/showcase.h"
#include "layouts/side_modes/side_modes.h"
#include "layouts/skeleton_shaders.h"
#include "layouts/texts.h"

namespace kestrum {

void LaunchGame(const Settings& settings) {
  Assets::CheckComplete();
  Settings::Current() = settings;
  RegisterTexts();
  RegisterSkeletonShaders();
  RegisterServicePopups();
  RegisterRewardPopups();
  RegisterLevelPopups();
  RegisterOfferPopups();
  RegisterShop();
  Scenes::Register(SceneName::LOADING_SCENE, [] {
    GameController& hub = BuildHub();
    // The hub is built first because it keeps a reference to the loading screen.
    hub.startLoading = BuildLoadingScreen();
    // Read when the scene loads, from the settings stored above.
    if (Settings::Current().showcase) BuildShowcase();
  });
  Scenes::Register(SceneName::HOME_SCENE, BuildHomeScreen);
  RegisterPlayScene();
  RegisterSideModes();
  ApplicationStart::OnStartBeforeSceneLoad();
  Scenes::Load(SceneName::LOADING_SCENE);
}

}  // namespace kestrum
