#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

// A picture in memory, top row first: red, green, blue and alpha, or one channel.
struct Pixels {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> bytes;

  uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * channels]; }
  const uint8_t* At(int x, int y) const {
    return &bytes[(static_cast<size_t>(y) * width + x) * channels];
  }
};

// Transparent black.
Pixels BlankPixels(int width, int height, int channels = 4);

inline constexpr int kMaxPictureSide = 4096;

// Alpha comes as stored, not premultiplied. Throws std::runtime_error for anything but a whole PNG
// of at most kMaxPictureSide a side. Safe on any thread, and with bytes from anywhere.
Pixels DecodePng(std::string_view png);

// What DecodePng would give, from the first kPngHeaderSize bytes alone. Throws as it does.
inline constexpr int kPngHeaderSize = 24;
glm::ivec2 PngSize(std::string_view png);

std::string EncodePng(const Pixels& picture);

// Throws std::runtime_error when the file can't be written.
void SavePng(const Pixels& picture, const std::filesystem::path& file);

}  // namespace kestrum
