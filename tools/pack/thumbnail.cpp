/*
 * Draws a picture over paper on a square-cornered canvas, then uses that canvas as the fill of a
 * rounded rectangle, so that the corners cut through paper and picture alike.
 */
#include "pack/commands.h"
#include "pack/picture.h"

namespace kestrum {
namespace {

constexpr Vec2 kSize{300, 360};
constexpr float kCornerRadius = 28;

}  // namespace

std::string DrawThumbnail(const std::filesystem::path& svg) {
  SvgDocument document(svg);
  const Rect area = Picture::Read(document).area;
  const Vec2 scale = kSize / kBoardSize;
  Canvas square(kSize);
  square.Fill(kPaper);
  // Each axis has its own scale from board to thumbnail.
  const Rect target{area.min * scale, area.max * scale};
  square.Clip(target);
  SvgPainter(document).Paint(square, target);

  Canvas rounded(kSize);
  cairo_set_source_surface(rounded.Pen(), square.Surface(), 0, 0);
  rounded.Trace({Vec2(0), kSize}, kCornerRadius);
  cairo_fill(rounded.Pen());
  return EncodePng(rounded.ToPixels());
}

}  // namespace kestrum
