/*
 * Starts the game's long-lived managers when the hub's node is created and sends scene changes
 * through a fade. Created publishes the instance before Init runs, so code called during the start
 * can already reach the hub.
 */
#include "game/framework/game_controller.h"

#include "engine/host/application.h"
#include "engine/host/haptics.h"
#include "engine/scene/node.h"
#include "engine/ui/scene_fade.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "game/scenes/start_loading.h"

namespace kestrum {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeRate = 2;

}  // namespace

void GameController::Created() {
  instance = this;
  // First, so that a manager that fails to start does not cost the game its hub.
  GetNode().KeepAcrossScenes();
  Init();
}

void GameController::Init() {
  Application::Current().targetFrameRate = kFrameRate;
  SetUp();
}

void GameController::SetUp() {
  admobAds->Init();
  musicManager->Init();
  Haptics::SetEnabled(UseProfile::OnVibration());
  // May be unset, unlike the other managers here, which are called without a check.
  if (startLoading) startLoading->Init();
  heartGame->Init();
}

void GameController::LoadScene(const std::string& sceneName) {
  SceneFade::To(sceneName, kBlack, kFadeRate);
}

}  // namespace kestrum
