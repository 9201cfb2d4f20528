#pragma once

#include <filesystem>
#include <string>

namespace kestrum {

// Where the levels are. They are numbered from 1 to kLastLevel, each in a bundle of its own.
struct LevelBundle {
  static constexpr int kLastLevel = 20;

  // "level_N" in the folder of levels.
  static std::filesystem::path Path(int level);
  // "Level_N", the level's object in that bundle.
  static std::string ObjectName(int level);
};

}  // namespace kestrum
