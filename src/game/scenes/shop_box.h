#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "game/popups/base_box.h"
#include "game/scenes/button_shop.h"
#include "game/scenes/iap_pack.h"

namespace kestrum {

class CoinHeartBar;
class PackFreeInShop;
class PackInShop;

// The shop: cards in three sections under a tab bar.
class ShopBox final : public BaseBox {
 public:
  // Only a shop that this call makes opens on `tab`; after that it stays where the player left it.
  static ShopBox& Setup(ButtonShopType tab, bool isSaveBox = false,
                        const Action& actionOpenBoxSave = nullptr);

  void Init(ButtonShopType tab);
  void InitState();
  // Restarts the countdown to midnight and, on a new day, offers the free cards again.
  void ResetDay();
  // Greys out the packs that the player already has.
  void CheckOffPack();
  // The first card of that kind in `lsPackInShops`; false when there is none.
  Ref<PackInShop> GetPackShop(TypePackIAP type) const;

  Ref<ButtonShopController> shopController;
  std::vector<Ref<PackInShop>> lsPackInShops;
  std::vector<Ref<PackFreeInShop>> lsPackInShopFree;
  // Seconds to midnight. A float could not take a frame off a day without drifting.
  double countTime = 0;
  bool wasCountTime = false;
  Ref<Text> tvCountTime;
  Ref<Text> tvCountTime_2;
  Ref<CoinHeartBar> coinHeartBar;
  Ref<Button> btnClose;

  // Not used.
  Ref<Node> paramPost;

 private:
  void Update() override;
  void GreyOut(TypePackIAP type) const;

  static inline Ref<ShopBox> instance;
};

}  // namespace kestrum
