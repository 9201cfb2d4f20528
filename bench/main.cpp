/*
 * Picks measures by name and runs them in the order of its table, whatever the order of the
 * arguments. A missed limit shows in its row only, while an exception ends the run with status 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "measures.h"

using namespace kestrum;

// Takes the names of the measures to run; without any, runs them all.
int main(int argc, char** argv) {
  constexpr std::pair<std::string_view, void (*)()> kMeasures[] = {
      {"launch", MeasureLaunch},        {"memory", MeasureMemory},
      {"reloads", MeasureSceneLoads},   {"drawn", MeasureDrawnFrame},
      {"undrawn", MeasureUndrawnFrame}, {"scaling", MeasureScaling},
      {"load", MeasureLevelLoad}};
  try {
    for (const auto& [name, measure] : kMeasures) {
      // Skips argv[0], the program's own name.
      if (argc == 1 || std::find(argv + 1, argv + argc, name) != argv + argc) measure();
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "kestrum-bench: {}\n", error.what());
    return 1;
  }
}
