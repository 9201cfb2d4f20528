/*
 * Shows the player's coins and hearts, and opens the gold shop or the heart box on a click. The
 * two HandleChange methods redraw from the profile and the heart timer and keep no state of their
 * own, so Init, Enabled and the change events can call them in whatever order.
 */
#include "game/scenes/coin_heart_bar.h"

#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/framework/time_manager.h"
#include "game/popups/heart_box.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

void OpenShop() {
  GameController::Instance()->musicManager->PlayClickSound();
  OpenGoldShop();
}

void OpenHeartBox() {
  GameController::Instance()->musicManager->PlayClickSound();
  Log::Error("HeartBox");
  HeartBox::Setup().ShowOnTop();
}

}  // namespace

void CoinHeartBar::Init() {
  HandleChangeCoin();
  HandleChangeHeart();
  btnCoin->onClick.Connect(this, OpenShop);
  btnHeart->onClick.Connect(this, OpenHeartBox);
  const auto events = EventDispatcher::Instance();
  events->RegisterListener(EventID::CHANGE_COIN, this, &CoinHeartBar::HandleChangeCoin);
  events->RegisterListener(EventID::CHANGE_HEART, this, &CoinHeartBar::HandleChangeHeart);
}

void CoinHeartBar::Enabled() {
  HandleChangeCoin();
  HandleChangeHeart();
}

void CoinHeartBar::HandleChangeCoin() { tvCoin->text = std::to_string(UseProfile::Coin()); }

void CoinHeartBar::HandleChangeHeart() {
  const HeartGame& hearts = *GameController::Instance()->heartGame;
  const bool unlimited = UseProfile::isUnlimitHeart();
  // Unlimited hearts win over a refill. They show "FULL" with the time left, a count below the
  // maximum shows its number with the cooldown, and a full count shows "FULL" with no time.
  const bool refilling = !unlimited && UseProfile::Heart() < HeartGame::kMaxHearts;
  const bool timed = unlimited || refilling;
  const double seconds = unlimited ? hearts.timeLimit : hearts.currentCoolDown;

  tvHeart->text = refilling ? std::to_string(UseProfile::Heart()) : "FULL";
  iconHeart->sprite = unlimited ? unlimitHeart : normalHeart;
  // The cast drops the fraction, so 59.9 seconds are shown as 59.
  tvCoolDownHeart->text = timed ? TimeManager::ShowTime2(static_cast<int64_t>(seconds)) : "";
  if (panelTime) panelTime->SetActive(timed);
}

}  // namespace kestrum
