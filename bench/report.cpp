/*
 * Prints a measured value beside its limit and says whether it holds; a value equal to its limit
 * does.
 */
#include "report.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace kestrum {
namespace {

void Row(std::string_view what, double value, std::string_view bound, double limit, bool holds,
         std::string_view detail) {
  fmt::print("{:<48}{:>9.2f}  {} {:<6}{:<8}{}\n", what, value, bound, limit,
             holds ? "ok" : "MISSED", detail);
  // Shows the row at once, even through a pipe, while later measures are still running.
  std::fflush(stdout);
}

}  // namespace

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sorts its own copy. An even count gives the upper of the middle two, so 1, 2, 3, 4 gives 3; an
// empty list throws std::out_of_range.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

void AtMost(std::string_view what, double value, double limit, std::string_view detail) {
  Row(what, value, "<=", limit, value <= limit, detail);
}

void AtLeast(std::string_view what, double value, double limit, std::string_view detail) {
  Row(what, value, ">=", limit, value >= limit, detail);
}

}  // namespace kestrum
