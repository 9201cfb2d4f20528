/*
 * Handles the choices after a lost level: a coin revive, a video revive, or the question whether
 * to leave. Both revives end by closing the box, while the close button only puts the question on
 * top of it. Setup reports the loss and does not show the box, so call it once for each lost level
 * and show the result.
 */
#include "game/popups/lose_box.h"

#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/back_home_box.h"
#include "game/popups/make_once.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/game_play_controller.h"
#include "game/scenes/coin_heart_bar.h"

namespace kestrum {

LoseBox& LoseBox::Setup() {
  if (MakeOnce(_instance, PathPrefabs::LOSE_BOX)) _instance->Init();
  _instance->InitState();
  return *_instance;
}

void LoseBox::Init() {
  btnClose->onClick.Connect(this, &LoseBox::HandleClose);
  btnAdsRevive->onClick.Connect(this, &LoseBox::HandleAdsRevive);
  btnReviveByCoin->onClick.Connect(this, &LoseBox::HandleReviveByCoin);
  coinHeartBar->Init();
}

void LoseBox::InitState() { AnalyticsController::OfHub().LoseLevel(UseProfile::CurrentLevel()); }

void LoseBox::HandleReviveByCoin() {
  GameController::Instance()->musicManager->PlayClickSound();
  // With too few coins, PayCoins has already opened the shop, and this box stays up for another
  // try.
  if (!PayCoins(kRevivePrice)) return;
  // Set before Close, so anything that runs on closing finds the level in play again.
  if (const auto play = GamePlayController::Instance()) play->stateGame = StateGame::Playing;
  Close();
}

void LoseBox::HandleAdsRevive() {
  GameController::Instance()->musicManager->PlayClickSound();
  // The box closes only on the reward; when there is no video it stays open and a notice appears.
  WatchVideo(*btnAdsRevive, ActionWatchVideo::ReviveFreeLoseBox, [this] { Close(); });
}

void LoseBox::HandleClose() {
  GameController::Instance()->musicManager->PlayClickSound();
  BackHomeBox::Setup(TypeBackHOme::BackHome).ShowOnTop();
}

// Setup does not turn the buttons back on, so they stay off when the same box is set up again.
void LoseBox::WithdrawOffers() const {
  for (const Ref<Button> button : {btnClose, btnAdsRevive, btnReviveByCoin}) {
    button->interactable = false;
  }
}

}  // namespace kestrum
