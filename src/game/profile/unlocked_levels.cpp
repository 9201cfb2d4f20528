/*
 * Reads the stored list of levels strictly, and extends or rebuilds it after a win. UnlockNext
 * works from LevelEggChest but does not advance it; it returns the new number to its caller.
 */
#include "game/profile/unlocked_levels.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

bool IsLevelNumber(const nlohmann::json& entry) {
  if (!entry.is_number_integer()) return false;
  // A double holds every 32-bit number exactly and takes larger ones without wrapping, so the
  // comparison is reliable before the list is converted to int.
  const auto number = entry.get<double>();
  return number >= StoredInt::kMin && number <= StoredInt::kMax;
}

// Bounded, since the stored level may be as damaged as the list was.
std::vector<int> LevelsUpTo(int last) {
  // Starting with 1 keeps back() valid; a `last` of 1 or less gives just [1].
  std::vector<int> levels{1};
  while (levels.back() < std::min(last, KeyPref::MAX_LEVEL)) levels.push_back(levels.back() + 1);
  return levels;
}

}  // namespace

std::optional<std::vector<int>> UnlockedLevels::Read() {
  const std::string text = UseProfile::ListSave();
  if (text.empty()) return std::nullopt;
  const auto list = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (list.is_array() && std::all_of(list.begin(), list.end(), IsLevelNumber)) {
    return list.get<std::vector<int>>();
  }
  Log::Error("The preference \"{}\" holds no list of levels; the next win rebuilds it",
             GameData::LEVEL_SAVE);
  return std::nullopt;
}

int UnlockedLevels::UnlockNext() {
  const int next = std::min(UseProfile::LevelEggChest(), StoredInt::kMax - 1) + 1;
  std::optional<std::vector<int>> levels = Read();
  if (levels) {
    levels->push_back(next);
  } else {
    // Read gives nothing for both a missing and a damaged list, so the text tells them apart.
    // After level 7, a damaged list becomes 1 to 8, or stops at MAX_LEVEL.
    levels = LevelsUpTo(UseProfile::ListSave().empty() ? 2 : next);
  }
  UseProfile::SetListSave(nlohmann::json(*levels).dump());
  return next;
}

}  // namespace kestrum
