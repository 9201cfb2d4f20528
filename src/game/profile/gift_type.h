#pragma once

#include <boost/describe/enum.hpp>

namespace kestrum {

// The names are part of preference keys, and the order gives the numbers: add at the end only.
BOOST_DEFINE_ENUM_CLASS(GiftType, None, RemoveAds, Coin, Heart, TNT_Booster, Rocket_Booster,
                        Freeze_Booster, Atom_Booster, FlameUp_Item, FastBoom_Item, TimeBoom_Item,
                        Boom_Normal, Boom_Start, Fire_Start, Heart_Unlimit, Hint_Booster)

// Why a gift is granted.
enum class Reason {
  none,
  play_with_item,
  watch_video_claim_item_main_home,
  daily_login,
  lucky_spin,
  unlock_skin_in_special_gift,
  reward_accumulate,
};

}  // namespace kestrum
