/*
 * Converts between PNG data and Pixels through libpng's simplified interface. Decoding reads the
 * header, checks the size and only then allocates and fills four channels; encoding picks grey or
 * RGBA by the number of channels. PngSize takes the two sides straight from the header's bytes.
 */
#include "engine/render/pixels.h"

#include <fmt/format.h>
#include <png.h>
#include <sys/mman.h>

#include <memory>
#include <stdexcept>

namespace kestrum {
namespace {

struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  explicit PngImage(const Pixels& toWrite) : PngImage() {
    width = toWrite.width;
    height = toWrite.height;
    format = toWrite.channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    flags = PNG_IMAGE_FLAG_FAST;
  }
  // A copy would free the same libpng state twice. The destructor also frees it when Check throws.
  PngImage(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }

  void Check(int succeeded, std::string_view doing) const {
    if (!succeeded) throw std::runtime_error(fmt::format("can't {}: {}", doing, message));
  }
};

// Touching fresh memory 4 KB at a time costs more than decoding a picture into it.
void AskForHugePages(void* memory, size_t size) {
  constexpr size_t kHugePage = 2 << 20;
  // std::align moves `memory` up to a 2 MB boundary and takes the skipped bytes off `size`, or
  // gives null if no whole page fits. 16 MB that start between boundaries thus give 7 huge pages.
  if (std::align(kHugePage, kHugePage, memory, size))
    madvise(memory, size / kHugePage * kHugePage, MADV_HUGEPAGE);
}

void CheckSize(uint32_t width, uint32_t height) {
  if (width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide) return;
  throw std::runtime_error(fmt::format("the picture is {}x{}; a side must be from 1 to {}", width,
                                       height, kMaxPictureSide));
}

}  // namespace

Pixels BlankPixels(int width, int height, int channels) {
  const size_t size = static_cast<size_t>(width) * height * channels;
  Pixels picture{width, height, channels};
  // Reserving gets the memory without writing to it. The advice has to come before resize, whose
  // zeros are the first touch.
  picture.bytes.reserve(size);
  AskForHugePages(picture.bytes.data(), size);
  picture.bytes.resize(size);
  return picture;
}

Pixels DecodePng(std::string_view png) {
  PngImage image;
  image.Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), "read the picture");
  CheckSize(image.width, image.height);
  image.format = PNG_FORMAT_RGBA;
  Pixels picture = BlankPixels(static_cast<int>(image.width), static_cast<int>(image.height));
  image.Check(png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr),
              "read the picture");
  return picture;
}

glm::ivec2 PngSize(std::string_view png) {
  const auto* bytes = reinterpret_cast<png_const_bytep>(png.data());
  // After the 8 signature bytes come the first chunk's length and, at 12, its type; width and
  // height follow at 16 and 20. The size is tested first, so nothing is read past the end.
  if (png.size() < kPngHeaderSize || png_sig_cmp(bytes, 0, 8) != 0 || png.substr(12, 4) != "IHDR") {
    throw std::runtime_error("can't read the picture: it is not a PNG");
  }
  const uint32_t width = png_get_uint_32(bytes + 16);
  const uint32_t height = png_get_uint_32(bytes + 20);
  CheckSize(width, height);
  return {width, height};
}

std::string EncodePng(const Pixels& picture) {
  PngImage image(picture);
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  image.Check(
      png_image_write_to_memory(&image, png.data(), &size, 0, picture.bytes.data(), 0, nullptr),
      "encode the picture");
  // `size` went in as the upper bound and came back as the length written.
  png.resize(size);
  return png;
}

void SavePng(const Pixels& picture, const std::filesystem::path& file) {
  PngImage image(picture);
  image.Check(png_image_write_to_file(&image, file.c_str(), 0, picture.bytes.data(), 0, nullptr),
              "write " + file.string());
}

}  // namespace kestrum
