#pragma once

#include <string>

#include "game/scenes/iap_item.h"
#include "game/scenes/pack_free_in_shop.h"
#include "game/scenes/pack_in_shop_ads.h"
#include "game/scenes/pack_in_shop_coin.h"
#include "layouts/widgets.h"

namespace kestrum {

// A card's looks and its rules are both made from its offer, so it gives what it shows. Each
// function adds a child of `parent`; whoever holds the card calls its Init.

struct Offer {
  std::string title;
  PackItem item;
  // Without one, the gift's own icon.
  SpritePtr picture = {};
};

// Of a pack with a single item.
Offer OfferOf(const IAPPack& pack);

// --- Upright cards, from 210 wide. They are named after their gift: "FreeHeart", "VideoCoin",
// "BuyTNT_Booster".

inline constexpr float kCardHeight = 410;

PackFreeInShop& AddFreeCard(Node& parent, const Offer& offer, const Place& place);
PackInShopAds& AddVideoCard(Node& parent, const Offer& offer, ActionWatchVideo placement,
                            const Place& place);
PackInShopCoin& AddCoinCard(Node& parent, const Offer& offer, int price, const Place& place);

// --- Rows for a Coin pack of the catalogue, from 840 wide. They are named after its kind.

inline constexpr float kPackRowHeight = 190;

PackInShopCoin& AddPackCard(Node& parent, TypePackIAP type, const Place& place);
IAPItem& AddPackItem(Node& parent, TypePackIAP type, const Place& place);

}  // namespace kestrum
