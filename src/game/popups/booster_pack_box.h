#pragma once

#include "engine/ui/button.h"
#include "game/popups/base_box.h"

namespace kestrum {

class PackInShop;

// Shows one card of the shop. The first time, its close button grows in only after a while.
class BoosterPackBox final : public BaseBox {
 public:
  static BoosterPackBox& Setup();

  static inline Ref<BoosterPackBox> _instance;
  Ref<Button> btnClose;
  Ref<PackInShop> iapPack;

  // Not used.
  void InitState() {}

 private:
  void Init();
  void HandleShopCheck();
};

}  // namespace kestrum
