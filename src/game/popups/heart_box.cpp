/*
 * Offers one heart for coins or for a run of videos, and keeps the heart timer and video count
 * current. Setup makes the box on first use and refreshes it on each call, but leaves the showing
 * to its caller. Both offers end in GiveHeart, which grants the heart, updates the pictures and
 * offers, and then opens the reward popup.
 */
#include "game/popups/heart_box.h"

#include <algorithm>

#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/framework/time_manager.h"
#include "game/popups/make_once.h"
#include "game/popups/offers.h"
#include "game/popups/popup_reward_base.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/gift_database.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

constexpr int kPrice = 15;
// A purchase needs far more coins than it takes.
constexpr int kLeastBalance = 215;

bool HeartsAreFull() { return UseProfile::Heart() >= HeartGame::kMaxHearts; }

}  // namespace

HeartBox& HeartBox::Setup(bool /*isSaveBox*/, const Action& /*actionOpenBoxSave*/) {
  if (MakeOnce(instance, PathPrefabs::HEART_BOX)) instance->Init();
  instance->InitState();
  return *instance;
}

void HeartBox::Init() {
  checkHeart();
  txtCoinBuy->text = std::to_string(kPrice);
  closeBtn->onClick.Connect(this, &BaseBox::ClickAndClose);
  btnADS->onClick.Connect(this, &HeartBox::ClickByAdsHeart);
  if (HeartsAreFull()) {
    btnBuy->interactable = btnADS->interactable = false;
  } else {
    // Connected only when the box is made with room for a heart. Otherwise both buttons are off
    // for as long as it lives, and no click could arrive.
    btnBuy->onClick.Connect(this, &HeartBox::OnclickBtnBuy);
  }
}

void HeartBox::InitState() {
  // Nothing turns them on again while the box lives.
  if (HeartsAreFull()) btnBuy->interactable = btnADS->interactable = false;
  tvCountHeart->text = VideosLeftText(UseProfile::kNumbWatchAdsHeart);
}

void HeartBox::Update() {
  // The shop's heart card, which may be opened over this box, counts the same videos.
  tvCountHeart->text = VideosLeftText(UseProfile::kNumbWatchAdsHeart);
  if (HeartsAreFull()) {
    txtTime->text = "FULL";
    return;
  }
  // The cast below drops the fraction, so 59.9 seconds are passed on as 59.
  const float seconds = GameController::Instance()->heartGame->currentCoolDown;
  txtTime->text = TimeManager::ShowTime2(static_cast<int64_t>(seconds));
}

void HeartBox::checkHeart() {
  // Bounded by the pictures, so a heart count above their number cannot run past the list: 7
  // hearts with 5 pictures fill 5. Pictures are only filled here, never emptied.
  const int full = std::min(UseProfile::Heart(), static_cast<int>(lsImgHeart.size()));
  Log::Error("temp_{}", full);
  for (int i = 0; i < full; ++i) lsImgHeart[i]->sprite = onHeart;
}

void HeartBox::ClickByAdsHeart() {
  GameController::Instance()->musicManager->PlayClickSound();
  WatchVideo(*btnADS, ActionWatchVideo::HeartInHearPopup, [this] {
    // With 1 video left, this one earns the heart and the count returns to 3, so the text then
    // reads "3/3".
    const bool earned = CountVideo(UseProfile::kNumbWatchAdsHeart);
    tvCountHeart->text = VideosLeftText(UseProfile::kNumbWatchAdsHeart);
    if (earned) GiveHeart();
  });
}

void HeartBox::OnclickBtnBuy() {
  GameController::Instance()->musicManager->PlayClickSound();
  // A balance of 214 opens the shop and takes nothing; 215 passes and leaves 200.
  if (UseProfile::Coin() < kLeastBalance) return OpenGoldShop();
  UseProfile::kCoin.Add(-kPrice);
  GiveHeart();
}

void HeartBox::GiveHeart() {
  // Comes first, because the two calls below read the stored heart count. If this heart fills the
  // last place, InitState turns the offers off.
  GiftDatabase::Claim(GiftType::Heart, 1);
  checkHeart();
  InitState();
  PopupRewardBase::Setup().Show({{GiftType::Heart, 1}});
}

}  // namespace kestrum
