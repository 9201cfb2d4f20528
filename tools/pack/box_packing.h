#pragma once

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace kestrum {

struct Bin {
  glm::ivec2 size{0};
  // By the box's index.
  std::map<size_t, glm::ivec2> corners;
};

// Arranges upright boxes in as few and as small bins as it can. Throws std::invalid_argument for a
// box with a side above `maxSide`.
std::vector<Bin> PackBoxes(const std::vector<glm::ivec2>& boxes, int maxSide);

}  // namespace kestrum
