#pragma once

#include <map>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/profile/gift_type.h"

namespace kestrum {

struct Gift {
  const SpritePtr& getGiftSprite() const { return giftSprite; }
  const TemplatePtr& getGiftAnim() const { return giftAnim; }

  SpritePtr giftSprite;
  // Null for a gift that is shown by its icon.
  TemplatePtr giftAnim;
};

// What each kind of gift looks like, and what granting it does.
class GiftDatabase {
 public:
  // Each is null for a kind without a row.
  const Gift* GetGift(GiftType type) const;
  SpritePtr GetIconItem(GiftType type) const;
  TemplatePtr GetAnimItem(GiftType type) const;

  // Adds `amount` to a count, or turns a switch on. Heart_Unlimit is `amount` hours of unlimited
  // hearts from now, and one hour on each new day. None and Boom_Normal have nothing to store.
  static void Claim(GiftType type, int amount, Reason reason = Reason::none);

  static bool IsCharacter(GiftType /*type*/) { return false; }

  std::map<GiftType, Gift> giftList;
};

}  // namespace kestrum
