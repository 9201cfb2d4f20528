/*
 * Keeps the packs as a table and turns it into the pack objects that the shop reads.
 * BuildCatalogue adds a controller to the given node and stores one pack for each row, in table
 * order, loading the icons as it goes. PackForSale later finds a pack by its kind through the
 * GameController, so that instance must already refer to the filled controller.
 */
#include "layouts/shop/catalogue.h"

#include "engine/assets/assets.h"
#include "engine/core/enum_name.h"
#include "engine/scene/node.h"
#include "game/framework/game_controller.h"

namespace kestrum {
namespace {

struct Row {
  TypePackIAP type;
  // Part of a preference key: never change one.
  const char* shortID;
  const char* title;
  const char* icon;
  TypeBuy typeBuy;
  float price;
  // At least one is needed. The cards take the first as the main gift and the picture's fallback,
  // so the order matters.
  std::vector<PackItem> items;
};

std::vector<Row> Rows() {
  using enum GiftType;
  using Pack = TypePackIAP;
  // clang-format off
  return {
      {Pack::PremiumPacks, "premium", "Premium Pack", "pack_chest", TypeBuy::Coin, 2400,
       {{Fire_Start, 1}, {Boom_Start, 1}, {Hint_Booster, 10}}},
      {Pack::FirePacks, "fire", "Fire Pack", "gift_fire_start", TypeBuy::Coin, 1000,
       {{Fire_Start, 1}, {Rocket_Booster, 3}}},
      {Pack::BoomPacks, "boom", "Boom Pack", "gift_boom_start", TypeBuy::Coin, 900,
       {{Boom_Start, 1}, {TNT_Booster, 3}}},
      {Pack::SupportPacks, "support", "Support Pack", "icon_gift", TypeBuy::Coin, 800,
       {{Hint_Booster, 5}, {TNT_Booster, 2}, {Rocket_Booster, 2}}},
      {Pack::ImmortalPacks, "immortal", "Immortal Pack", "gift_heart_unlimit", TypeBuy::Coin, 1500,
       {{Heart_Unlimit, 2}}},
      {Pack::CoinPacks_1, "coins_1", "Pocket Money", "coins_small", TypeBuy::Free, 0,
       {{Coin, 50}}},
      {Pack::CoinPacks_2, "coins_2", "Heap of Coins", "coins_large", TypeBuy::Video, 0,
       {{Coin, 300}}},
      {Pack::CoinPacks_3, "coins_3", "Sack of Coins", "pack_bag", TypeBuy::Event, 0,
       {{Coin, 1000}}},
      {Pack::RemoveAds, "remove_ads", "No Ads", "gift_remove_ads", TypeBuy::Coin, 5000,
       {{RemoveAds, 1}}},
  };
  // clang-format on
}

}  // namespace

// Nothing is sold for money, so lstPacksInapp stays empty.
IapController& BuildCatalogue(Node& node) {
  auto& controller = node.Add<IapController>();
  // The table is built anew by this call, and the loop keeps the temporary vector alive until it
  // ends. The packs copy what they need from it.
  for (const Row& row : Rows()) {
    auto pack = std::make_shared<IAPPack>();
    // The name of the enum value, such as "FirePacks", which also becomes the name of the pack's
    // row in the shop.
    pack->namePack = EnumName(row.type);
    pack->type = row.type;
    pack->typeBuy = row.typeBuy;
    pack->shortID = row.shortID;
    pack->itemsResult = row.items;
    pack->price = row.price;
    pack->tittle = row.title;
    pack->icon = Assets::GetSprite(row.icon);
    controller.inappDatabase.lstPacksNotInapp.push_back(std::move(pack));
  }
  return controller;
}

// A kind without a pack ends in an exception that names it, so callers can use the result without
// testing for null.
IAPPackPtr PackForSale(TypePackIAP type) {
  IAPPackPtr pack = GameController::Instance()->iapController->inappDatabase.GetPackNotInapp(type);
  if (!pack) throw std::logic_error(EnumName(type) + " is not for sale; add it to the catalogue");
  return pack;
}

}  // namespace kestrum
