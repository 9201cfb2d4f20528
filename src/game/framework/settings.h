#pragma once

#include <string>

#include "engine/core/app_local.h"

namespace kestrum {

// What this run was started with. A feature whose address is empty makes no connection.
struct Settings {
  enum class Ads { Fill, NoFill, ShowFails };

  static Settings& Current() { return AppState<Settings>(); }

  Ads ads = Ads::Fill;
  std::string remoteConfig;
  std::string server;
  std::string serverTest;
  std::string sheetHost;
  std::string pingTarget;
  bool showcase = false;
};

}  // namespace kestrum
