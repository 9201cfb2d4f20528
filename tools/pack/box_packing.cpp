/*
 * Arranges boxes in bins by a skyline method: tallest first, each box lands where it comes to rest
 * lowest. PackBoxes fills one bin at a time through Fill, which tries every waiting box on a fresh
 * Skyline, and carries what didn't fit over to the next bin.
 */
#include "pack/box_packing.h"

#include <glm/common.hpp>

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace kestrum {
namespace {

constexpr int kWidthsTried = 48;

// The height that each column of a bin is filled to.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 limit) : heights(limit.x), maxHeight(limit.y) {}

  // Drops the box where it comes to rest lowest; nothing when there is no room.
  std::optional<glm::ivec2> Drop(glm::ivec2 box) {
    std::optional<glm::ivec2> best;
    for (int x = 0; x + box.x <= std::ssize(heights); ++x) {
      // Sliding left along level ground can't raise a box, so only the places where a step begins
      // need a look. With heights 3 3 1 1, a box 2 wide first finds x = 0 at height 3, then the
      // better x = 2 at height 1.
      const bool atStep = x == 0 || heights[x] != heights[x - 1];
      if (!atStep || (best && heights[x] >= best->y)) continue;
      const int y = *std::max_element(heights.begin() + x, heights.begin() + x + box.x);
      if (y + box.y <= maxHeight && (!best || y < best->y)) best = {x, y};
    }
    if (best) std::fill_n(heights.begin() + best->x, box.x, best->y + box.y);
    return best;
  }

 private:
  std::vector<int> heights;
  int maxHeight;
};

Bin Fill(const std::vector<glm::ivec2>& boxes, const std::vector<size_t>& order, glm::ivec2 limit) {
  Bin bin;
  Skyline skyline(limit);
  for (const size_t index : order) {
    if (const auto corner = skyline.Drop(boxes[index])) {
      bin.corners[index] = *corner;
      bin.size = glm::max(bin.size, *corner + boxes[index]);
    }
  }
  return bin;
}

int Area(const Bin& bin) { return bin.size.x * bin.size.y; }

}  // namespace

std::vector<Bin> PackBoxes(const std::vector<glm::ivec2>& boxes, int maxSide) {
  std::vector<size_t> waiting(boxes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::ranges::stable_sort(waiting, std::greater(), [&](size_t index) { return boxes[index].y; });

  std::vector<Bin> bins;
  while (!waiting.empty()) {
    Bin best = Fill(boxes, waiting, glm::ivec2(maxSide));
    // Nothing fits even an empty bin of full size, so the loop would go on forever.
    if (best.corners.empty()) throw std::invalid_argument("a sprite is larger than a page");
    for (int step = 1; step < kWidthsTried; ++step) {
      Bin narrower = Fill(boxes, waiting, {maxSide * step / kWidthsTried, maxSide});
      // A narrower bin must hold all that is left, so just the last bin is ever narrowed. With
      // maxSide 480 the widths tried are 10, 20 and so on to 470.
      if (narrower.corners.size() == waiting.size() && Area(narrower) < Area(best)) {
        best = std::move(narrower);
      }
    }
    // Must come before the move, which takes `corners` away.
    std::erase_if(waiting, [&](size_t index) { return best.corners.contains(index); });
    bins.push_back(std::move(best));
  }
  return bins;
}

}  // namespace kestrum
