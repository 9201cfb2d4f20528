#pragma once

#include "game/scenes/pack_in_shop.h"

namespace kestrum {

class ButtonShopController;

// A gift for coins.
class PackInShopCoin final : public PackInShop {
 public:
  void Init() override;
  void HandleBuy();

  // The price.
  int coinGift = 0;
  // Jumps to Gold when the player is short of coins. Empty on a card outside the shop.
  Ref<ButtonShopController> buttonShopController;
};

}  // namespace kestrum
