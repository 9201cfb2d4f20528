#pragma once

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/signal.h"
#include "engine/host/host.h"

namespace kestrum {

struct AppOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder = ProgramFolder() / "assets";
  std::filesystem::path levelFolder = ProgramFolder() / "levels";
  bool verbose = false;
  Log::Observer onLog;
};

// One run of the game, from launch to quit. There is at most one at a time, and all class-wide
// state (AppLocal) ends with it. As an Owner it stands for "the rest of the run".
class Application final : public Object {
 public:
  Application(Host& outside, AppOptions launchOptions);
  ~Application() override;

  static Application& Current();

  const AppOptions& Options() const { return options; }

  void RunFrame();

  // Ends the run after this frame.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  // 0 is no limit.
  int targetFrameRate = 0;

  // True as the game goes out of sight, false as it returns.
  Signal<bool> pauseChanged;
  // Emitted while the scene still stands.
  Signal<> quitting;

 private:
  friend class Host;

  Host& host;
  AppOptions options;
  bool paused = false;
  bool quitRequested = false;
};

}  // namespace kestrum
