/*
 * Measures the built programs from outside, as separate processes with the swap probe preloaded.
 * Probe starts one through the shell and reads back the two numbers that the probe prints before
 * it ends the program. The game is held against the bare floor program, so that the cost of a
 * window and a context drops out.
 */
#include <fmt/format.h>

#include <cstdio>

#include "bench_game.h"
#include "measures.h"
#include "report.h"

namespace kestrum {
namespace {

struct Probed {
  double seconds;
  double megabytes;
};

// Runs the program until that long after its first frame.
Probed Probe(const std::string& program, double seconds) {
  // The program's name and arguments stay unquoted, so that the shell splits them; exec then puts
  // the program in the shell's place.
  const std::string command =
      fmt::format("PROBE_SECONDS={1} LD_PRELOAD='{0}/libswap-probe.so' exec '{0}'/{2}",
                  ProgramFolder().string(), seconds, program);
  const double start = Now();
  Probed probed{};
  FILE* output = popen(command.c_str(), "r");
  const int read = std::fscanf(output, "%lf %lf", &probed.seconds, &probed.megabytes);
  pclose(output);
  // Fewer than two numbers mean that the program ended before the probe printed.
  if (read != 2) throw std::runtime_error(program + " drew no frame");
  // The probe prints its time on the steady clock, which on Linux is the same for both processes,
  // so the difference is the time since launch.
  probed.seconds -= start;
  return probed;
}

std::string GameAtLargestLevel() { return "kestrum --data " + DataAtLevel(kLargestLevel).string(); }

}  // namespace

void MeasureLaunch() {
  constexpr int kRuns = 15;
  const std::string game = GameAtLargestLevel();
  std::vector<double> floors;
  std::vector<double> games;
  for (int i = 0; i < kRuns; ++i) {
    floors.push_back(Probe("kestrum-floor", 0).seconds * 1000);
    games.push_back(Probe(game, 0).seconds * 1000);
  }
  AtMost("launch to first frame, x floor", Median(games) / Median(floors), 1.25,
         fmt::format("{:.0f} ms against {:.0f}", Median(games), Median(floors)));
}

void MeasureMemory() {
  const double floor = Probe("kestrum-floor", 1).megabytes;
  const double game = Probe(GameAtLargestLevel(), 7).megabytes;
  AtMost("memory in level 20, MB over floor", game - floor, 45,
         fmt::format("{:.0f} MB against {:.0f}", game, floor));
}

}  // namespace kestrum
