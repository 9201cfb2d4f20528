#pragma once

namespace kestrum {

struct KeyPref {
  static constexpr int MAX_LEVEL = 100;
  // Which of the backend's servers is used.
  static constexpr auto SERVER_INDEX = "SERVER_INDEX";
};

struct GameData {
  // The preference key of the unlocked-level list.
  static constexpr auto LEVEL_SAVE = "Datas/DataLevelSave";
};

}  // namespace kestrum
