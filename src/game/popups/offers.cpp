/*
 * Holds the payment, video and gift steps that several popups share. Coins and video counts are
 * read from and written to the stored profile on each call, so nothing is remembered here between
 * calls.
 */
#include "game/popups/offers.h"

#include "game/ads_analytics/admob_ads.h"
#include "game/framework/game_controller.h"
#include "game/popups/popup_reward_base.h"
#include "game/presentation/money_effect_controller.h"
#include "game/profile/gift_database.h"
#include "game/profile/use_profile.h"
#include "game/scenes/shop_box.h"

namespace kestrum {

void FlyUpFrom(const Button& button, std::string notice) {
  Node& node = button.GetNode();
  GameController::Instance()->moneyEffectController->SpawnEffectText_FlyUp_UI(
      node, node.Position(), std::move(notice), kWhite, /*isSpawnItemPlayer=*/true);
}

void OpenGoldShop() { ShopBox::Setup(ButtonShopType::Gold).ShowOnTop(); }

bool PayCoins(int price) {
  // A balance equal to the price is enough: 100 coins at a price of 100 leave 0.
  if (UseProfile::Coin() < price) {
    OpenGoldShop();
    return false;
  }
  UseProfile::kCoin.Add(-price);
  return true;
}

void WatchVideo(Button& pressed, ActionWatchVideo placement, Action onReward) {
  // Captures the button by reference, which relies on Bind to drop the callback once the button
  // has gone.
  const auto onNoVideo = [&pressed] { FlyUpFrom(pressed, "No video at the moment!"); };
  GameController::Instance()->admobAds->ShowVideoReward(
      Bind(pressed, std::move(onReward)), Bind(pressed, onNoVideo), nullptr, placement,
      std::to_string(UseProfile::CurrentLevel()));
}

bool CountVideo(const StoredInt& counter) {
  // From 3 the count goes to 2, then 1, then back to 3, and only that last call returns true. A
  // stored 0 or less also counts as the last video.
  const int left = counter.Read() - 1;
  counter.Write(left > 0 ? left : kVideosPerGift);
  return left <= 0;
}

std::string VideosLeftText(const StoredInt& counter) {
  return fmt::format("{}/{}", counter.Read(), kVideosPerGift);
}

void GiveOne(GiftType gift) {
  // Granted before the popup opens, so the gift does not depend on the player pressing claim
  // there.
  GiftDatabase::Claim(gift, 1);
  PopupRewardBase::Setup().Show({{gift, 1}});
}

}  // namespace kestrum
