#pragma once

#include "game/ads_analytics/action_watch_video.h"
#include "game/scenes/pack_in_shop.h"

namespace kestrum {

// A gift for three rewarded videos. They are counted in the profile, which has counters only for
// Coin, Heart, TNT_Booster and Rocket_Booster; a card of any other gift never pays out.
class PackInShopAds final : public PackInShop {
 public:
  void Init() override;
  // The videos still to watch.
  void ShowCount();
  void HandleOnClick();
  void HandleAfterWatchVideo();
  void Claim(Action onClaimed) const { Grant(std::move(onClaimed)); }

  // A booster's card reports its booster instead.
  ActionWatchVideo actionWatchVideo{};

  // Not used.
  Ref<Node> decorBtn;

 private:
  // Popups that open over the card count on the same counters.
  void Update() override { ShowCount(); }
};

}  // namespace kestrum
