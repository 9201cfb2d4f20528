/*
 * Wires the HUD's buttons and carries the player from a win to the next level. Init hides Next,
 * and HandleShowButton brings it back after the win. A press then goes through HandleButtonNext
 * and an interstitial to Next, which stores the level to play and reloads the scene.
 */
#include "game/puzzle/game_scene.h"

#include "engine/scene/scenes.h"
#include "engine/tweens/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/ads_analytics/apps_flyer_manager.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/popups/setting_box.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/unlocked_levels.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/bar_percent.h"
#include "game/puzzle/level_bundle.h"

namespace kestrum {
namespace {

constexpr float kFadeSeconds = 0.85f;
constexpr float kNextGrowSeconds = 0.5f;

}  // namespace

void GameScene::Init(LevelData& param) {
  nextBtn->onClick.Connect(this, &GameScene::HandleButtonNext);
  // Scale 0 is where the tween in HandleShowButton starts from, so that the button grows from
  // nothing to full size.
  nextBtn->GetNode().SetScale(0);
  nextBtn->GetNode().SetActive(false);
  settinBtn->onClick.Connect(this, &GameScene::HandleBtnSetting);
  barPercent->Init(param);
  homeBtn->onClick.Connect(this, &GameScene::HandleButtonOnClick);
  count = 1;
}

void GameScene::HandleBtnSetting() {
  Log::Error("HandleBtnSetting");
  GameController::Instance()->musicManager->PlayClickSound();
  SettingBox::Setup(/*isOffButton=*/true).Show();
}

void GameScene::HandleButtonOnClick() {
  Log::Error("HandleButtonOnClick");
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  hub->LoadScene(SceneName::HOME_SCENE);
}

void GameScene::HandleButtonNext() {
  // Init sets count to 1. The first press lowers it to 0 and later ones stop here, so one win
  // cannot ask for two advertisements or unlock two levels.
  if (count <= 0) return;
  --count;
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  hub->admobAds->ShowInterstitial(/*isShowImmediatly=*/false, "NextLevel", Bind(this, Next));
}

void GameScene::Next() {
  const int next = UnlockedLevels::UnlockNext();
  // Past the last level the stored number stays as it is, and the reload plays the same level
  // again. If kLastLevel were 20, a result of 21 would not be stored.
  if (next <= LevelBundle::kLastLevel) UseProfile::SetLevelEggChest(next);
  GameController::Instance()->LoadScene(SceneName::GAME_PLAY);
}

Routine GameScene::WaitFadeCanvas() {
  co_await TweenFade(*canvasGroupMain, 0, kFadeSeconds);
  // Fading only makes the group invisible; these two flags stop it from answering presses and from
  // blocking what lies beneath.
  canvasGroupMain->interactable = false;
  canvasGroupMain->blocksRaycasts = false;
}

void GameScene::HandleShowButton() {
  nextBtn->GetNode().SetActive(true);
  TweenScale(nextBtn->GetNode(), 1, kNextGrowSeconds);
  GameController::Instance()->musicManager->PlayWinSound();
  // The stored level is still the one just won, because Next moves it on only after the button is
  // pressed.
  AppsFlyerManager::Instance()->LogLevelAchieved(UseProfile::LevelEggChest());
}

Routine GameScene::ChangeScene() {
  const auto load = Scenes::LoadAsync(SceneName::HOME_SCENE);
  while (!load->isDone) co_await NextFrame();
}

}  // namespace kestrum
