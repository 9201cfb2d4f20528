/*
 * Turns a catalogue entry into gifts: Claim shows the items one by one, grants them, and records
 * the purchase under the key that IsBought reads.
 */
#include "game/scenes/iap_pack.h"

#include <algorithm>
#include <cmath>

#include "game/popups/popup_reward_base.h"
#include "game/profile/gift_database.h"
#include "game/profile/stored_value.h"

namespace kestrum {

void IAPPack::Claim(bool /*isIapInited*/) const {
  // Set up once: doing so while it shows would lift its cells above the box that follows.
  PopupRewardBase& popup = PopupRewardBase::Setup();
  std::vector<GiftRewardShow> lines;
  for (const auto [gift, amount] : itemsResult) {
    lines.push_back({gift, amount});
    popup.Show({lines.back()});
  }
  for (const auto [gift, amount] : itemsResult) GiftDatabase::Claim(gift, amount);
  if (typeBuy == TypeBuy::Coin || typeBuy == TypeBuy::Video) {
    // There is one line per item, so a pack of two items passes true here and a pack of one passes
    // false.
    RewardIAPBox::Setup2(lines.size() > 1).Show(lines, actClaimDone);
  }
  if (typeBuy != TypeBuy::Video) SetIsBought(true);
}

int IAPPack::CoinPrice() const { return static_cast<int>(std::ceil(price)); }

int IAPPack::GetAmount(GiftType gift) const {
  // Only the first entry for a gift counts: listed with 2 and then with 3, it gives 2.
  const auto item = std::ranges::find(itemsResult, gift, &PackItem::gift);
  return item == itemsResult.end() ? 0 : item->amount;
}

bool IAPPack::IsBought() const { return StoredSwitch{BoughtKey().c_str()}.Read(); }

void IAPPack::SetIsBought(bool value) const { StoredSwitch{BoughtKey().c_str()}.Write(value); }

}  // namespace kestrum
