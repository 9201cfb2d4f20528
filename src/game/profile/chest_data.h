#pragma once

#include <vector>

#include "game/profile/gift_type.h"

namespace kestrum {

// Tables of chest rewards. The game opens no chest.

struct levelChest {
  int level = 0;
  GiftType giftType = GiftType::None;
  int amount = 0;
};

struct LevelChestData {
  // The entry at the position UseProfile::LevelOfLevelChest, or null.
  const levelChest* CurrentLevelChest() const;
  // Moves that position on, and back to 0 once it is past the last entry's `level`.
  void PlusLevelOfLevelChest() const;

  std::vector<levelChest> lsLevelChest;
};

struct BirdChest {
  int level = 0;
  std::vector<int> idBird;
};

struct BirdChestData {
  std::vector<BirdChest> lsBirdChests;
};

struct StarChest {
  int start = 0;
  GiftType giftType = GiftType::None;
  int amount = 0;
};

struct StarChestData {
  std::vector<StarChest> lsStarChests;
};

}  // namespace kestrum
