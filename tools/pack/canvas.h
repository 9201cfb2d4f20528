#pragma once

#include <cairo.h>

#include <memory>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace kestrum {

// Pixels with the place that they were cut from.
struct Cutout {
  Pixels pixels;
  // In the canvas's pixels, from its top left.
  Rect bounds;
};

// A surface to draw on with cairo. It starts transparent; y runs down.
class Canvas {
 public:
  explicit Canvas(glm::ivec2 pixelSize);
  static Canvas FromPremultiplied(const Pixels& picture, const Rect& region);

  cairo_t* Pen() const { return pen.get(); }
  cairo_surface_t* Surface() const { return cairo_get_target(Pen()); }
  Vec2 Size() const { return size; }

  void SetColor(Color color);
  void Fill(Color color);
  // Makes a rectangle the pen's path.
  void Trace(const Rect& rect, float cornerRadius = 0);
  // Nothing is drawn outside `rect` from now on.
  void Clip(const Rect& rect);

  Pixels ToPixels() const { return Copy({0, 0}, size); }
  // Takes what has been drawn, with one clear pixel around it so that its edge filters smoothly,
  // and leaves the canvas transparent. The bounds are empty when nothing was drawn.
  Cutout Cut();

 private:
  uint32_t* Row(int y) const;
  Pixels Copy(glm::ivec2 min, glm::ivec2 max) const;

  glm::ivec2 size;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen;
};

}  // namespace kestrum
