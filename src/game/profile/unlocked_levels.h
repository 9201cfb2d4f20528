#pragma once

#include <optional>
#include <vector>

namespace kestrum {

// The levels that the home screen offers: UseProfile::ListSave, a JSON array of level numbers in
// the order in which they were unlocked. A replayed level adds its successor again.
class UnlockedLevels {
 public:
  // Nothing when no list is stored, or when it does not parse; the latter is logged. Never writes.
  static std::optional<std::vector<int>> Read();

  // Appends the level after UseProfile::LevelEggChest, and returns that level's number. The first
  // list is [1,2] whatever was played; a damaged one is rebuilt as every level up to the new one.
  static int UnlockNext();
};

}  // namespace kestrum
