/*
 * Reads the saved chest position as an index into the table, but wraps it by the last entry's
 * `level`.
 */
#include "game/profile/chest_data.h"

#include "game/profile/use_profile.h"

namespace kestrum {

const levelChest* LevelChestData::CurrentLevelChest() const {
  const int position = UseProfile::LevelOfLevelChest();
  return position >= 0 && position < std::ssize(lsLevelChest) ? &lsLevelChest[position] : nullptr;
}

void LevelChestData::PlusLevelOfLevelChest() const {
  UseProfile::kLevelOfLevelChest.Add(1);
  // With a last `level` of 4, position 4 stays and 5 becomes 0.
  if (lsLevelChest.empty() || UseProfile::LevelOfLevelChest() > lsLevelChest.back().level) {
    UseProfile::SetLevelOfLevelChest(0);
  }
}

}  // namespace kestrum
