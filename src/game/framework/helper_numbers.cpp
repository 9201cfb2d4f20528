/*
 * Draws random numbers with exclusions, truncates decimals, divides items into rows and tests the
 * screen's proportions. The draws from a list go through DrawExcept, and the layout of more than
 * ten items through PosHandle, once for each half.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/host/host.h"
#include "game/framework/helper.h"

namespace kestrum {
namespace {

// Shuffles its own copy and takes the first choice that is allowed, so the caller's list keeps its
// order. Empty when there are no choices or all are excluded.
std::optional<int> DrawExcept(std::vector<int> choices, const std::vector<int>& excluded) {
  for (const int choice : Helper::DisruptiveListObject(choices)) {
    if (std::ranges::count(excluded, choice) == 0) return choice;
  }
  return std::nullopt;
}

bool ScreenHasAspect(int across, int up) {
  const glm::ivec2 screen(Host::Current().ScreenSize());
  const int divisor = Helper::gcd(screen.x, screen.y);
  // Compares the ratio in lowest terms: 1080 by 1920 has the divisor 120 and gives 9 by 16. The
  // divisor is zero when both sizes are.
  return divisor != 0 && screen.x / divisor == across && screen.y / divisor == up;
}

}  // namespace

int Helper::RandomCustom(int first, int last, const std::vector<int>& diff) {
  first = std::max(first, 0);
  std::set<int> excluded(diff.begin(), diff.end());
  // Values outside the range must go, and the set has already merged duplicates, so that its size
  // is exactly the count of numbers that can't be drawn. For 0 to 3 without {1, 1, 7} that is one.
  std::erase_if(excluded, [&](int value) { return value < first || value >= last; });
  if (last <= first || last - first == std::ssize(excluded)) {
    throw std::invalid_argument(
        "RandomCustom has no number to draw; widen the range or exclude fewer");
  }
  // Ends because the check above has left at least one number free, though a nearly full exclusion
  // list can take many draws.
  for (;;) {
    const int drawn = Random::Range(first, last);
    if (!excluded.contains(drawn)) return drawn;
  }
}

int Helper::RandomUnduplicated(int oldValue, std::vector<int> diff) {
  return DrawExcept(std::move(diff), {oldValue}).value_or(oldValue);
}

int Helper::RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues) {
  return DrawExcept(std::move(diff), oldValues).value_or(0);
}

float Helper::DecimalRounding(float number, int decimals) {
  const double power = std::pow(10.0, decimals);
  // Cuts towards zero: -2.79 to one decimal becomes -27 here and -2.7 in the end.
  const double shifted = std::trunc(power * number);
  // Through a 32-bit whole number where the product fits one.
  const bool fits = shifted >= std::numeric_limits<int32_t>::min() &&
                    shifted <= std::numeric_limits<int32_t>::max();
  const float whole =
      fits ? static_cast<float>(static_cast<int32_t>(shifted)) : static_cast<float>(shifted);
  return whole / static_cast<float>(power);
}

std::vector<int> Helper::SetPos(int numCount, int maxERow) {
  // The entry at index n - 1 adds up to n items.
  static const std::vector<int> kFewItems[] = {
      {1},          {2},          {1, 2},       {2, 2},       {1, 2, 2},
      {1, 2, 2, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 3, 3}, {2, 3, 3, 2}};
  if (numCount < 1) return {};
  if (numCount <= std::ssize(kFewItems)) return kFewItems[numCount - 1];

  // From eleven items on, each half has at least five, as PosHandle needs. The back half is
  // reversed so that the widest rows meet in the middle: 25 items with maxERow 7 give 1, 5, 6, 6,
  // 5, 2.
  std::vector<int> rows = PosHandle(numCount / 2, maxERow);
  const std::vector<int> back = PosHandle(numCount - numCount / 2, maxERow);
  rows.insert(rows.end(), back.rbegin(), back.rend());
  return rows;
}

// Rows that widen from five to `maxERow`; `count` is five at least.
std::vector<int> Helper::PosHandle(int count, int maxERow) {
  constexpr int kFrontWidth = 5;
  // A width of zero would keep the loop below running for ever.
  const int widest = std::max(maxERow, 1);
  std::vector<int> rows;
  for (int width = std::min(kFrontWidth, widest); count >= width;
       width = std::min(width + 1, widest)) {
    rows.push_back(width);
    count -= width;
  }
  // The loop has stored at least one row, so back() is valid. Ten items leave 5 after the first
  // row, too few for a row of 6, and become 5, 5.
  if (count >= rows.back()) {
    rows.push_back(count);
  } else if (count > 0) {
    // What a new front row can't hold goes, one each, to the narrow rows behind it.
    for (int row = 0; row < count - kFrontWidth; ++row) ++rows[row];
    // With 24 items and maxERow 7, the rows 5, 6, 7 leave 6 over: one widens the first row and
    // five stand in front, giving 5, 6, 6, 7.
    rows.insert(rows.begin(), std::min(count, kFrontWidth));
  }
  return rows;
}

// Euclid's method. When one argument is zero the result is the other, and zero when both are.
int Helper::gcd(int a, int b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

bool Helper::IsFourThreeAspect() { return ScreenHasAspect(3, 4); }

bool Helper::IsSixteenNineAspect() { return ScreenHasAspect(9, 16); }

}  // namespace kestrum
