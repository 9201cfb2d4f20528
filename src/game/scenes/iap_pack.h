#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "game/profile/gift_type.h"

namespace kestrum {

BOOST_DEFINE_ENUM_CLASS(TypePackIAP, PremiumPacks, FirePacks, BoomPacks, SupportPacks,
                        ImmortalPacks, CoinPacks_1, CoinPacks_2, CoinPacks_3, RemoveAds)

// How a pack is paid for.
enum class TypeBuy { Inapp, Diamod, Video, Coin, Free, Event };

struct PackItem {
  GiftType gift = GiftType::None;
  int amount = 1;
};

// One entry of the catalogue.
struct IAPPack {
  // Grants every item once and shows them. It takes no payment, and leaves a Video pack unmarked.
  void Claim(bool isIapInited) const;

  // `price`, rounded up to whole coins.
  int CoinPrice() const;
  // 0 for a gift that the pack does not hold.
  int GetAmount(GiftType gift) const;
  bool isNotInappPack() const { return typeBuy != TypeBuy::Inapp; }
  const std::string& ProductID() const { return shortID; }
  // Stored under the pack's `shortID`.
  bool IsBought() const;
  void SetIsBought(bool value) const;
  void SetActClaimDone(Action action) { actClaimDone = std::move(action); }

  std::string namePack;
  TypePackIAP type = TypePackIAP::PremiumPacks;
  TypeBuy typeBuy = TypeBuy::Inapp;
  std::string shortID;
  // In the order in which they are granted and shown.
  std::vector<PackItem> itemsResult;
  float price = 0;
  std::string tittle;
  SpritePtr icon;

  // Not used.
  static constexpr auto SALE = "sale";
  std::string defaultPrice;
  bool isSale = false;
  std::string idSale;
  float percentSale = 0;

 private:
  std::string BoughtKey() const { return "Is_Buy_" + shortID; }

  // Runs when the reward box of a Coin or Video pack is claimed.
  Action actClaimDone;
};

}  // namespace kestrum
