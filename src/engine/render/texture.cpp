/*
 * Turns a produced picture into the levels that are uploaded for drawing: the full size with
 * premultiplied colours, then up to two copies, each half the one before. Prepare does the work
 * and leaves it in levels; TakeLevels waits for a background Prepare, does the work itself if
 * nothing is ready, and hands the levels over. After that, another TakeLevels has to call source
 * again.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrum {
namespace {

// Filtering premultiplied colours leaves no dark fringe where a sprite meets transparency.
// Returns whether every pixel is opaque.
bool Premultiply(Pixels& picture) {
  bool opaque = true;
  uint8_t* const end = picture.bytes.data() + picture.bytes.size();
  for (uint8_t* pixel = picture.bytes.data(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    opaque = false;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
      // division would give 50.
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
  return opaque;
}

Pixels Halved(const Pixels& full) {
  Pixels half = BlankPixels(std::max(full.width / 2, 1), std::max(full.height / 2, 1));
  // A picture one pixel wide has no right neighbour, so its only column is counted twice.
  const int right = full.width > 1 ? 4 : 0;
  uint8_t* out = half.bytes.data();
  for (int y = 0; y < half.height; ++y) {
    const uint8_t* upper = full.At(0, 2 * y);
    const uint8_t* lower = full.At(0, std::min(2 * y + 1, full.height - 1));
    for (int x = 0; x < half.width; ++x, upper += 8, lower += 8) {
      for (int i = 0; i < 4; ++i) {
        *out++ = static_cast<uint8_t>(
            (upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

Texture::Texture(int pixelWidth, int pixelHeight, std::function<Pixels()> produce)
    : width(pixelWidth), height(pixelHeight), source(std::move(produce)) {}

void Texture::Prepare() {
  if (!levels.empty()) return;
  Pixels full = source();
  if (full.width != width || full.height != height) {
    throw std::runtime_error(fmt::format("the picture is {}x{}, but its description says {}x{}",
                                         full.width, full.height, width, height));
  }
  levels.push_back(std::move(full));
  if (levels[0].channels == 1) return;
  opaque = Premultiply(levels[0]);
  // Stops once the longer side is 1: a 2x2 picture gets one copy, a 1x1 picture none.
  for (int i = 0; i < kHalvings && std::max(width, height) >> i > 1; ++i) {
    levels.push_back(Halved(levels.back()));
  }
}

void Texture::PrepareInBackground() {
  // levels comes last, so that it is not read while the thread started below may be writing it.
  if (taken || preparing.valid() || !levels.empty()) return;
  preparing = std::async(std::launch::async, &Texture::Prepare, this);
}

std::vector<Pixels> Texture::TakeLevels() {
  if (preparing.valid()) preparing.get();
  taken = true;
  Prepare();
  return std::exchange(levels, {});
}

}  // namespace kestrum
