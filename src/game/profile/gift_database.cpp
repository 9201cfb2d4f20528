/*
 * Looks up what a gift looks like, and turns a granted gift into a change of the player's saved
 * state. The picture getters go through GetGift, so a kind without a row gives null from them too.
 * Claim never consults the table, so a kind can be granted without having a row.
 */
#include "game/profile/gift_database.h"

#include "game/framework/game_controller.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"

namespace kestrum {

const Gift* GiftDatabase::GetGift(GiftType type) const {
  // The pointer leads into the map itself, so it holds only until that row is erased.
  const auto row = giftList.find(type);
  return row == giftList.end() ? nullptr : &row->second;
}

SpritePtr GiftDatabase::GetIconItem(GiftType type) const {
  const Gift* gift = GetGift(type);
  return gift ? gift->getGiftSprite() : nullptr;
}

TemplatePtr GiftDatabase::GetAnimItem(GiftType type) const {
  const Gift* gift = GetGift(type);
  return gift ? gift->getGiftAnim() : nullptr;
}

void GiftDatabase::Claim(GiftType type, int amount, Reason /*reason*/) {
  // Counts take `amount` as it comes, so a negative one subtracts. The three plain switches ignore
  // it.
  switch (type) {
    case GiftType::Coin: return UseProfile::kCoin.Add(amount);
    case GiftType::Heart: return UseProfile::kHeart.Add(amount);
    case GiftType::Hint_Booster: return UseProfile::kHint_Booster.Add(amount);
    case GiftType::TNT_Booster: return UseProfile::kTNT_Booster.Add(amount);
    case GiftType::Rocket_Booster: return UseProfile::kRoket_Booster.Add(amount);
    case GiftType::Freeze_Booster: return UseProfile::kFreeze_Booster.Add(amount);
    case GiftType::Atom_Booster: return UseProfile::kAtom_Booster.Add(amount);
    case GiftType::FlameUp_Item: return UseProfile::kFlameUp_Item.Add(amount);
    case GiftType::FastBoom_Item: return UseProfile::kFastBoom_Item.Add(amount);
    case GiftType::TimeBoom_Item: return UseProfile::kTimeBoom_Item.Add(amount);
    case GiftType::RemoveAds: return UseProfile::SetIsRemoveAds(true);
    case GiftType::Boom_Start: return UseProfile::SetBoom_Start(true);
    case GiftType::Fire_Start: return UseProfile::SetFire_Start(true);
    case GiftType::Heart_Unlimit:
      // CheckUnlimitHeart reads this switch on later days; AddUnlimitedHours does not set it.
      UseProfile::SetWasBoughtUnlimitTime(true);
      return GameController::Instance()->heartGame->AddUnlimitedHours(amount);
    case GiftType::None:
    case GiftType::Boom_Normal: return;
  }
}

}  // namespace kestrum
