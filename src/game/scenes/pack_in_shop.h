#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scenes/iap_pack.h"

namespace kestrum {

// A card of the shop: one offer and its buy button.
class PackInShop : public Component {
 public:
  // Once, by whatever holds the card.
  virtual void Init() = 0;

  // The shop finds the cards that it greys out by this.
  TypePackIAP typePackIAP = TypePackIAP::SupportPacks;
  Ref<Button> btnBuy;
  // The button's caption and its shadow.
  Ref<Text> tvBuy;
  Ref<Text> tvBuy_2;

  GiftType currentGift = GiftType::None;
  int numGift = 1;
  // What the card of a pack gives besides.
  std::vector<PackItem> moreGifts;

 protected:
  // Grants the card's gifts now, and shows them in the reward popup, whose claim runs `onClaimed`.
  void Grant(Action onClaimed = nullptr) const;
};

// --- Not used

class PackInShopAdsCoin final : public Component {};

class PackBase : public Component {
 public:
  virtual void Init() = 0;
  virtual void HandleBuy() = 0;

  Ref<Text> tvPrice;
  Ref<Button> btnBuy;
  TypePackIAP typePackIAP = TypePackIAP::PremiumPacks;
  Ref<Node> postText;
};

}  // namespace kestrum
