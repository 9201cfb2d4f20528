#include "engine/render/pixels.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace kestrum {
namespace {

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }

  void Check(int succeeded, std::string_view doing) const {
    if (!succeeded) throw std::runtime_error(fmt::format("can't {}: {}", doing, message));
  }
};

}  // namespace

Pixels BlankPixels(int width, int height, int channels) {
  return {width, height, channels,
          std::vector<uint8_t>(static_cast<size_t>(width) * height * channels)};
}

Pixels DecodePng(std::string_view png) {
  PngImage image;
  image.Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), "read the picture");
  if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
    throw std::runtime_error(fmt::format("the picture is {}x{}; the limit is {} a side", image.width,
                                         image.height, kMaxPictureSide));
  }
  image.format = PNG_FORMAT_RGBA;
  Pixels picture = BlankPixels(static_cast<int>(image.width), static_cast<int>(image.height));
  image.Check(png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr),
              "read the picture");
  return picture;
}

void SavePng(const Pixels& picture, const std::filesystem::path& file) {
  PngImage image;
  image.width = picture.width;
  image.height = picture.height;
  image.format = picture.channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  image.Check(png_image_write_to_file(&image, file.c_str(), 0, picture.bytes.data(), 0, nullptr),
              "write " + file.string());
}

}  // namespace kestrum
