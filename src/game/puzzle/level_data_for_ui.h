#pragma once

#include <string>
#include <vector>

namespace kestrum {

struct LevelDataNeeded {
  int id = 0;
  std::string description;
  int goalPostCount = 0;
};

// A list of levels for their authors. The game does not read it.
struct LevelDataForUI {
  std::vector<LevelDataNeeded> data;
};

}  // namespace kestrum
