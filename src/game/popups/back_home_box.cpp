/*
 * Runs the popup that asks whether to give up a level. ResetScene and BackHome both go through
 * GiveUp, which shows an interstitial and then ends the streak, closes the box and fades to the
 * next scene. HandleClose leaves without that cost. Setup makes the box once and refreshes it at
 * each opening.
 */
#include "game/popups/back_home_box.h"

#include "engine/ui/scene_fade.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/framework/scene_name.h"
#include "game/popups/heart_box.h"
#include "game/popups/lose_box.h"
#include "game/popups/make_once.h"
#include "game/popups/win_streak_bar.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/game_play_controller.h"
#include "game/scenes/coin_heart_bar.h"

namespace kestrum {
namespace {

constexpr float kFadeRate = 1.5f;

}  // namespace

BackHomeBox& BackHomeBox::Setup(TypeBackHOme typeParam, bool /*isSaveBox*/,
                                const Action& /*actionOpenBoxSave*/) {
  // Init connects the close button, so running it for each opening would make one click close
  // several times.
  if (MakeOnce(instance, PathPrefabs::BACK_HOME_BOX)) instance->Init();
  instance->InitState(typeParam);
  return *instance;
}

void BackHomeBox::Init() {
  btnClose->onClick.Connect(this, &BaseBox::ClickAndClose);
  coinHeartBar->Init();
}

void BackHomeBox::InitState(TypeBackHOme typeParam) {
  typeBackHOme = typeParam;
  for (int step = 0; const Ref<WinStreakBar> bar : lsProgesst) {
    // The comparison sees step before it grows: a streak of 2 lets steps 0, 1 and 2 through and
    // stops at 3, so three bars show. A streak of 0 shows one.
    if (step++ > UseProfile::WinStreak()) break;
    bar->GetNode().SetActive(true);
    bar->Init();
  }
}

void BackHomeBox::ResetScene() {
  GameController::Instance()->musicManager->PlayClickSound();
  // BackHome has no such check, so a player without hearts can still leave the level.
  if (UseProfile::Heart() <= 0) return HeartBox::Setup().ShowOnTop();
  GiveUp("ResetSceneAtLoseBox", SceneName::GAME_PLAY);
}

void BackHomeBox::BackHome() {
  GameController::Instance()->musicManager->PlayClickSound();
  GiveUp("BackHomeLoseBox", SceneName::HOME_SCENE);
}

void BackHomeBox::GiveUp(const char* placement, const char* nextScene) {
  const auto hub = GameController::Instance();
  // Runs when the interstitial is done, after GiveUp has returned. It keeps the pointer nextScene
  // until then, so callers must pass text that lasts, such as a constant.
  const auto leave = [this, hub, nextScene] {
    UseProfile::SetWinStreak(0);
    hub->heartGame->HandleCoolDown();
    Close();
    // The lose popup need not have been made in this run of the level.
    if (LoseBox::_instance) LoseBox::_instance->WithdrawOffers();
    SceneFade::To(nextScene, kBlack, kFadeRate);
  };
  hub->admobAds->ShowInterstitial(false, placement, Bind(this, leave));
}

void BackHomeBox::HandleClose() {
  if (typeBackHOme == TypeBackHOme::ResetLevel) {
    Log::Error("ResetLevel");
    Close();
  } else if (typeBackHOme == TypeBackHOme::BackHome) {
    // Comes before the lose popup is shown, because Close pops whichever box is on top of the
    // stack.
    Close();
    const auto play = GamePlayController::Instance();
    if (play && play->stateGame == StateGame::Lose) LoseBox::Setup().Show();
  }
}

}  // namespace kestrum
