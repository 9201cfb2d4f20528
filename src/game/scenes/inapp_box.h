#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/popups/base_box.h"

namespace kestrum {

class CoinHeartBar;
class IAPItem;

// A list of the catalogue's packs. It lies dormant in the shop's template, and Setup makes a copy
// of that template in which it takes the shop's place.
class InappBox final : public BaseBox {
 public:
  static InappBox& Setup();

  void Show() override;
  void InitData();

  std::vector<Ref<IAPItem>> lsPackItem;
  Ref<CoinHeartBar> coinHeartBar;
  Ref<Button> btnClose;
  Ref<Node> packsPage;
  // What it replaces.
  Ref<BaseBox> shop;
  Ref<Node> shopPage;

 private:
  void OnStart() override { InitData(); }
  void ReplaceShop();

  static inline Ref<InappBox> instance;
};

}  // namespace kestrum
