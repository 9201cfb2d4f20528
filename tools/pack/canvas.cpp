/*
 * Wraps a cairo image surface for drawing and gives the result back as Pixels. Cairo holds 32-bit
 * words with colour multiplied by alpha, while Copy returns bytes in the order red, green, blue,
 * alpha with the alpha divided out. Code that reaches the words through Row flushes the surface
 * before reading and marks it dirty after writing, or cairo could work from stale data.
 */
#include "pack/canvas.h"

#include <algorithm>
#include <cstring>
#include <numbers>
#include <span>
#include <stdexcept>

namespace kestrum {
namespace {

cairo_t* MakePen(glm::ivec2 size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
  cairo_t* pen = cairo_create(surface);
  // The pen keeps its own reference, so the surface lives as long as the pen.
  cairo_surface_destroy(surface);
  return pen;
}

}  // namespace

Canvas::Canvas(glm::ivec2 pixelSize) : size(pixelSize), pen(MakePen(pixelSize), cairo_destroy) {
  if (const cairo_status_t status = cairo_status(Pen())) {
    throw std::runtime_error(std::string("can't draw: ") + cairo_status_to_string(status));
  }
}

Canvas Canvas::FromPremultiplied(const Pixels& picture, const Rect& region) {
  Canvas canvas(region.Size());
  const glm::ivec2 corner = region.min;
  for (int y = 0; y < canvas.size.y; ++y) {
    const uint8_t* in = picture.At(corner.x, corner.y + y);
    for (uint32_t& pixel : std::span(canvas.Row(y), canvas.size.x)) {
      pixel = uint32_t{in[3]} << 24 | in[0] << 16 | in[1] << 8 | in[2];
      in += 4;
    }
  }
  cairo_surface_mark_dirty(canvas.Surface());
  return canvas;
}

void Canvas::SetColor(Color color) {
  cairo_set_source_rgba(Pen(), color.r, color.g, color.b, color.a);
}

void Canvas::Fill(Color color) {
  SetColor(color);
  cairo_paint(Pen());
}

// Cairo joins each arc to the last with a straight line, which makes the sides. With y down, a
// quarter turn from angle 0 runs from right to down, so the bottom right corner comes first.
void Canvas::Trace(const Rect& rect, float cornerRadius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const Rect centers{rect.min + cornerRadius, rect.max - cornerRadius};
  cairo_new_path(Pen());
  double angle = 0;
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}}) {
    const Vec2 center = centers.At(corner);
    cairo_arc(Pen(), center.x, center.y, cornerRadius, angle, angle + kQuarter);
    angle += kQuarter;
  }
  cairo_close_path(Pen());
}

void Canvas::Clip(const Rect& rect) {
  Trace(rect);
  cairo_clip(Pen());
}

Cutout Canvas::Cut() {
  cairo_surface_flush(Surface());
  const std::vector<uint32_t> clearRow(size.x);
  glm::ivec2 min = size;
  glm::ivec2 max{0};
  for (int y = 0; y < size.y; ++y) {
    const uint32_t* row = Row(y);
    // A clear row must be skipped, as it would stretch the bounds in y.
    if (std::memcmp(row, clearRow.data(), clearRow.size() * sizeof(uint32_t)) == 0) continue;
    int left = 0;
    while (left < min.x && row[left] == 0) ++left;
    int right = size.x;
    while (right > max.x && row[right - 1] == 0) --right;
    min = {left, std::min(min.y, y)};
    max = {right, y + 1};
  }
  if (max.y == 0) return {};

  // A lone pixel at (5, 7) has bounds (5, 7) to (6, 8), which grow to (4, 6) to (7, 9). At the
  // canvas's edge there is no room to grow.
  min = glm::max(min - 1, 0);
  max = glm::min(max + 1, size);
  Cutout cutout{Copy(min, max), {min, max}};
  for (int y = min.y; y < max.y; ++y) std::fill(Row(y) + min.x, Row(y) + max.x, 0);
  cairo_surface_mark_dirty(Surface());
  return cutout;
}

uint32_t* Canvas::Row(int y) const {
  // In bytes, and possibly more than the width needs.
  const ptrdiff_t stride = cairo_image_surface_get_stride(Surface());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()) + y * stride);
}

Pixels Canvas::Copy(glm::ivec2 min, glm::ivec2 max) const {
  cairo_surface_flush(Surface());
  Pixels picture = BlankPixels(max.x - min.x, max.y - min.y);
  uint8_t* out = picture.bytes.data();
  for (int y = min.y; y < max.y; ++y) {
    for (const uint32_t pixel : std::span(Row(y) + min.x, picture.width)) {
      const uint32_t alpha = pixel >> 24;
      for (const int shift : {16, 8, 0}) {
        // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide
        // by zero.
        const uint32_t value = pixel >> shift & 0xff;
        *out++ = alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha;
      }
      *out++ = alpha;
    }
  }
  return picture;
}

}  // namespace kestrum
