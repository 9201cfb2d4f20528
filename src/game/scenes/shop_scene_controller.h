#pragma once

#include <vector>

#include "game/scenes/pack_in_shop.h"
#include "game/scenes/scene_base.h"

namespace kestrum {

// The page with shop cards.
class ShopSceneController final : public SceneBase {
 public:
  void Init() override {
    for (const Ref<PackInShop> card : lsPackInShops) card->Init();
  }

  std::vector<Ref<PackInShop>> lsPackInShops;
};

}  // namespace kestrum
