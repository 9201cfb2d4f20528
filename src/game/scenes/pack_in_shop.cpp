/*
 * Grants what a card holds: the main gift comes first, then the extras. All are credited before
 * the popup opens, so they don't wait for its claim.
 */
#include "game/scenes/pack_in_shop.h"

#include "game/popups/popup_reward_base.h"
#include "game/profile/gift_database.h"

namespace kestrum {

void PackInShop::Grant(Action onClaimed) const {
  std::vector<GiftRewardShow> lines{{currentGift, numGift}};
  for (const auto [gift, amount] : moreGifts) lines.push_back({gift, amount});
  for (const GiftRewardShow& line : lines) GiftDatabase::Claim(line.type, line.amount);
  PopupRewardBase::Setup().Show(lines, std::move(onClaimed));
}

}  // namespace kestrum
