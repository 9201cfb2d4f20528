/*
 * Builds a level's names from its number: 7 gives the path level_7 in the level folder and the
 * object Level_7.
 */
#include "game/puzzle/level_bundle.h"

#include <fmt/format.h>

#include "engine/host/application.h"

namespace kestrum {

std::filesystem::path LevelBundle::Path(int level) {
  return Application::Current().Options().levelFolder / fmt::format("level_{}", level);
}

std::string LevelBundle::ObjectName(int level) { return fmt::format("Level_{}", level); }

}  // namespace kestrum
