/*
 * Plain records that pair a kind of gift with an amount, and a component whose Init does nothing.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/popups/gift_reward_show.h"

namespace kestrum {

struct RandomGift {
  GiftType giftType = GiftType::None;
  int amount = 0;
};

// --- Not used

struct RewardRandom {
  // Declared because the constructor below would otherwise suppress it.
  RewardRandom() = default;
  RewardRandom(GiftType kind, int count, int odds = 0)
      : typeItem(kind), amount(count), weight(odds) {}

  // Drops the id and the weight.
  GiftRewardShow GetReward() const { return {typeItem, amount}; }

  int id = 0;
  GiftType typeItem = GiftType::None;
  int amount = 0;
  int weight = 0;
};

class RandomReward final : public Component {
 public:
  void Init() {}

  Ref<Text> tvTime;
  Ref<Button> btnClick;
};

}  // namespace kestrum
