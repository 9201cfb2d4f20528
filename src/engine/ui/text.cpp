#include "engine/ui/text.h"

#include <bit>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/render/font.h"
#include "engine/ui/painter.h"

namespace kestrum {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 8;

struct Line {
  std::string_view text;
  // In ems.
  float width;
};

// Kept from one text to the next, to save allocating.
AppLocal<std::vector<Line>> lines;

// Reads the character at `at` and moves past it. A byte that is not UTF-8 reads as '?'.
char32_t NextLetter(std::string_view text, size_t& at) {
  const auto lead = static_cast<uint8_t>(text[at++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';
  char32_t letter = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    if (at == text.size() || (text[at] & 0xc0) != 0x80) return U'?';
    letter = letter << 6 | (text[at++] & 0x3f);
  }
  return letter;
}

// Takes the longest first line, of at most `limit` ems if a blank allows it, off `rest`.
Line TakeLine(std::string_view& rest, float limit, Font& font) {
  Line line{{}, 0};
  std::optional<Line> atLastBlank;
  for (size_t at = 0; at < rest.size() && rest[at] != '\n';) {
    if (rest[at] == ' ') atLastBlank = line;
    line.width += font.GlyphOf(NextLetter(rest, at)).advance;
    line.text = rest.substr(0, at);
    if (line.width > limit && atLastBlank) {
      line = *atLastBlank;
      break;
    }
  }
  rest.remove_prefix(std::min(line.text.size() + 1, rest.size()));
  return line;
}

// Fills `lines`; returns their size in ems, from the last baseline to the top of the first
// capitals.
Vec2 BreakLines(std::string_view text, float limit, Font& font) {
  lines->clear();
  float width = 0;
  while (!text.empty())
    width = std::max(width, lines->emplace_back(TakeLine(text, limit, font)).width);
  return {width, Font::kCapHeight + Font::kLineHeight * static_cast<float>(lines->size() - 1)};
}

}  // namespace

float Text::PreferredWidth() const {
  return fontSize * BreakLines(text, std::numeric_limits<float>::max(), AppState<Font>()).x;
}

void Text::Paint(Painter& painter) const {
  const Rect area = GetNode().LocalRect();
  if (text.empty() || area.IsEmpty()) return;
  auto& font = AppState<Font>();

  float size = fontSize;
  Vec2 extent;
  for (;; size *= kShrinkStep) {
    extent = size *
             BreakLines(text, wrap ? area.Width() / size : std::numeric_limits<float>::max(), font);
    if ((extent.x <= area.Width() && extent.y <= area.Height()) || size < kSmallestSize) break;
  }

  const auto paintLetters = [&](float swell, Color ink) {
    Vec2 pen{0, area.min.y + (area.Height() - extent.y) * alignment.y + extent.y -
                    Font::kCapHeight * size};
    for (const Line& line : *lines) {
      pen.x = area.min.x + (area.Width() - line.width * size) * alignment.x;
      for (size_t at = 0; at < line.text.size();) {
        const Font::Glyph glyph = font.GlyphOf(NextLetter(line.text, at));
        painter.DrawLetter(font.Atlas(), {pen + glyph.box.min * size, pen + glyph.box.max * size},
                           glyph.uv, Font::LevelAt(swell), ink);
        pen.x += glyph.advance * size;
      }
      pen.y -= Font::kLineHeight * size;
    }
  };
  if (outlineWidth > 0) paintLetters(outlineWidth, outlineColor * Color{1, 1, 1, color.a});
  paintLetters(0, color);
}

}  // namespace kestrum
