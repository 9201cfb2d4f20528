#pragma once

#include "engine/core/enum_name.h"

namespace kestrum {

// The placement of a rewarded video. Its name goes to the ad platform and to analytics.
enum class ActionWatchVideo {
  None = 0,
  Skip_level = 1,
  Return = 2,
  BuyStand = 3,
  BuyExtral = 4,
  ClaimSkin = 5,
  Hint = 6,
  Daily = 7,
  UnlockPic = 9,
  RewardEndGame = 10,
  TNT_Booster = 11,
  Rocket_Booster = 12,
  Freeze_Booster = 13,
  Atom_Booste = 14,
  ReviveFreeLoseBox = 15,
  HeartInHearPopup = 16,
  WinBox_Claim_Coin = 17,
};
BOOST_DESCRIBE_ENUM(ActionWatchVideo, None, Skip_level, Return, BuyStand, BuyExtral, ClaimSkin,
                    Hint, Daily, UnlockPic, RewardEndGame, TNT_Booster, Rocket_Booster,
                    Freeze_Booster, Atom_Booste, ReviveFreeLoseBox, HeartInHearPopup,
                    WinBox_Claim_Coin)

}  // namespace kestrum
