#pragma once

#include <vector>

#include "game/profile/random_gift.h"
#include "game/profile/stored_value.h"

namespace kestrum {

// A button that gives a random gift at each press, unless a cool-down holds it back.
class RandomWatchVideo final : public Component {
 public:
  // Counts the presses down, and starts again at 0.
  KESTRUM_STORED(CountNumberWatchVideoInShop, StoredInt{"count_number_watch_video_in_shop", 5});
  // When the cool-down ends, by the trusted clock.
  KESTRUM_STORED(LastTimeCountAds, StoredDate{"LastTimeCountAds", Calendar::TrustedNow});

  void Init();
  void CheckOnOffButtonBuy();
  void OnButtonBuyClick() { HandleOnClick(); }
  void HandleOnClick();
  // Draws a gift, grants it and shows it.
  void HandleTackGift() const;

  Ref<Text> tvCountTime;
  bool wasCountTime = false;
  // Real seconds left.
  float timeCoolDown = 0;
  Ref<Button> btnBuy;
  // At least one.
  std::vector<RandomGift> lsRandomGifts;

 private:
  void Update() override;
  // Shows the time left or, when there is none, frees the button and refills a spent counter.
  void ShowCoolDown(int refill);
};

}  // namespace kestrum
