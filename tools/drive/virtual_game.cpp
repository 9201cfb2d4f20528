/*
 * Drives the application frame by frame on a virtual host and gathers what it logs, plays and
 * reports in a Transcript. The constructor connects the transcript before Launch starts the game,
 * so what happens during the launch is recorded too. The log goes through a mutex; sounds and
 * journal entries are pushed straight into their lists.
 */
#include "drive/virtual_game.h"

#include <cmath>
#include <utility>

#include "engine/audio/sound_started.h"
#include "engine/ui/stage.h"
#include "layouts/game.h"
#include "sdk/reporting/local_reporting.h"

namespace kestrum {
namespace {

// Takes the options by value and replaces any onLog that the caller had set.
AppOptions LoggingTo(Transcript& transcript, AppOptions options) {
  options.onLog = [&transcript](LogLevel level, const std::string& text) {
    transcript.Add({level, text});
  };
  return options;
}

}  // namespace

void Transcript::Add(LogLine line) {
  const std::scoped_lock lock(mutex);
  lines.push_back(std::move(line));
}

std::vector<LogLine> Transcript::Lines() const {
  const std::scoped_lock lock(mutex);
  return lines;
}

std::vector<LogLine> Transcript::TakeLines() {
  const std::scoped_lock lock(mutex);
  return std::exchange(lines, {});
}

VirtualGame::VirtualGame(VirtualHost& outside, const AppOptions& options, Transcript& transcript)
    : host(outside), application(host, LoggingTo(transcript, options)) {
  SoundStarted().Connect(
      application, [&transcript](const std::string& clip) { transcript.sounds.push_back(clip); });
  Journal::Added().Connect(application, [&transcript](const auto& journal, const auto& entry) {
    const bool isAnalytics = journal == LocalAnalytics::kJournal;
    (isAnalytics ? transcript.analytics : transcript.attribution).push_back(entry);
  });
}

void VirtualGame::Launch(const Settings& settings) {
  LaunchGame(settings);
  // Stays false if LaunchGame throws.
  launched = true;
}

void VirtualGame::Step(double seconds) {
  // Rounds to whole frames, and 0 seconds still runs one. A quit ends the loop early.
  const auto frames = std::max(std::llround(seconds * VirtualHost::kFramesPerSecond), 1LL);
  for (int64_t i = 0; i < frames && !HasQuit(); ++i) application.RunFrame();
}

int VirtualGame::Shot(const std::filesystem::path& file) {
  const DrawList& picture = Stage::Paint();
  SavePng(host.Capture(picture), file);
  return static_cast<int>(picture.Batches().size());
}

}  // namespace kestrum
