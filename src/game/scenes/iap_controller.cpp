/*
 * Sells a pack from the game's own list. A first event goes out before the pack is looked up; the
 * pack's way of paying then decides whether it is claimed.
 */
#include "game/scenes/iap_controller.h"

#include "engine/core/enum_name.h"
#include "game/framework/event_dispatcher.h"
#include "game/profile/use_profile.h"

namespace kestrum {

void IapController::BuyProductNotInapp(TypePackIAP typePack) {
  const std::string name = EnumName(typePack);
  EventDispatcher::Instance()->PostEvent(EventID::BUY_PRODUCT_SUCCESS_FIRST, name);
  const IAPPackPtr pack = inappDatabase.GetPackNotInapp(typePack);
  if (!pack) return Log::Error("The pack {} is not for sale; add it to lstPacksNotInapp", name);

  switch (pack->typeBuy) {
    case TypeBuy::Diamod:
    case TypeBuy::Video: return;
    case TypeBuy::Coin:
      // A balance equal to the price is enough: a price of 99.5 counts as 100, so 100 coins buy
      // the pack and leave 0.
      if (UseProfile::Coin() < pack->CoinPrice()) return;
      UseProfile::kCoin.Add(-pack->CoinPrice());
      return pack->Claim(true);
    case TypeBuy::Inapp:
    case TypeBuy::Free:
    case TypeBuy::Event:
      pack->Claim(true);
      return EventDispatcher::Instance()->PostEvent(EventID::BUY_PRODUCT_SUCCESS, name);
  }
}

}  // namespace kestrum
