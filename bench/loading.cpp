/*
 * Loads the largest level again and again, to see whether memory grows and how long the player
 * waits. The memory measure steps a game on virtual time, while the timing one runs the
 * application on a real window host and follows whole scene fades. Both look at a scene that has
 * been loaded before, not at the first load.
 */
#include <fmt/format.h>

#include "bench_game.h"
#include "drive/puzzle_player.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/scene_fade.h"
#include "game/framework/scene_name.h"
#include "layouts/game.h"
#include "measures.h"
#include "report.h"
#include "resident.h"

namespace kestrum {

void MeasureSceneLoads() {
  BenchGame game(kLargestLevel);
  const auto reload = [&](int times) {
    for (int i = 0; i < times; ++i) {
      Scenes::Load(SceneName::GAME_PLAY);
      game.Step(0.1);
      game.Draw();
      // What the game has recorded would otherwise pile up and count as growth.
      game.ForgetTranscript();
    }
    return ResidentMegabytes();
  };
  // One load comes first, so that what is allocated once and then kept is not taken for growth.
  const double before = reload(1);
  AtMost("growth over 200 scene loads, MB", reload(200) - before, 2);
}

// On real time, since a game on virtual time waits for the level to be read.
void MeasureLevelLoad() {
  constexpr int kLoads = 5;
  constexpr float kFadeRate = 2;
  WindowHost host("Bench", kDefaultScreen);
  Application application(host, {DataAtLevel(kLargestLevel)});
  LaunchGame({});
  while (Time::Real() < 5) application.RunFrame();
  application.targetFrameRate = 0;

  std::vector<double> frames;
  std::vector<double> longestFrames;
  std::vector<double> loadTimes;
  for (int load = 0; load < kLoads; ++load) {
    // Turns null when its level is destroyed. If it still holds after the fade, the scene was not
    // replaced and the timings would mean nothing.
    const Ref<LevelData> old = CurrentLevel();
    double longest = 0;
    double withoutLevel = 0;
    for (SceneFade::To(SceneName::GAME_PLAY, kBlack, kFadeRate); SceneFade::IsFading();) {
      const double start = Now();
      application.RunFrame();
      frames.push_back(Now() - start);
      longest = std::max(longest, frames.back());
      // Adds up the frames that end with no level active, which is the time the load itself takes
      // out of the fade.
      if (!Scenes::FindActive<LevelData>()) withoutLevel += frames.back();
    }
    if (old) throw std::runtime_error("the level was not loaded again");
    longestFrames.push_back(longest);
    loadTimes.push_back(withoutLevel);
  }
  // At a fade rate of 2 the limit is 1 / 2 = 0.5 s.
  AtMost("level 20 loads in, seconds", Median(loadTimes), 1 / kFadeRate, "the fade back in");
  // Each load gives its longest frame. The median of those five is held against the median of all
  // frames, so one or two unlucky loads don't decide the row.
  AtMost(
      "longest frame of a load, x usual", Median(longestFrames) / Median(frames), 3,
      fmt::format("{:.1f} ms against {:.1f}", Median(longestFrames) * 1000, Median(frames) * 1000));
}

}  // namespace kestrum
