#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/host/virtual_host.h"
#include "game/framework/command_line.h"
#include "sdk/reporting/journal.h"

namespace kestrum {

struct LogLine {
  LogLevel level;
  std::string text;
};

// What the game has said, played and reported.
class Transcript {
 public:
  // The log may be written from any thread, so it is handed out as a copy.
  void Add(LogLine line);
  std::vector<LogLine> Lines() const;
  std::vector<LogLine> TakeLines();

  std::vector<std::string> sounds;
  std::vector<JournalEntry> analytics;
  std::vector<JournalEntry> attribution;

 private:
  mutable std::mutex mutex;
  std::vector<LogLine> lines;
};

// One run of the real game on virtual time. The engine and the preferences work from construction,
// the game itself from Launch. Destroying it quits as a closed window would.
class VirtualGame {
 public:
  // `outside` and `transcript` must outlive it, and may serve one run after another.
  VirtualGame(VirtualHost& outside, const AppOptions& options, Transcript& transcript);

  void Launch(const Settings& settings);
  bool IsLaunched() const { return launched; }
  bool HasQuit() const { return application.QuitRequested(); }

  // Runs one frame at least, and none once the game has quit.
  void Step(double seconds);

  // Returns the number of draw calls.
  int Shot(const std::filesystem::path& file);

 private:
  VirtualHost& host;
  bool launched = false;
  Application application;
};

}  // namespace kestrum
