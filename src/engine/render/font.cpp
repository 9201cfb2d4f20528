/*
 * Renders letters with SDL_ttf, turns their coverage into distance fields at half the size and
 * packs these in rows into one atlas. GlyphOf answers from its map; for a new letter Rasterise
 * crops the ink, measures the distances and has Store place the field. The texture takes its
 * pixels from the atlas, so a change there must be followed by Invalidate. A full atlas is emptied
 * together with the map, after which places handed out earlier no longer hold their letters.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"

namespace kestrum {
namespace {

// Letters are drawn at this size, and their fields kept at half of it.
constexpr int kEm = 128;
// How far a field reaches beyond its letter, in the drawn letter's pixels.
constexpr int kSpread = 20;
constexpr int kAtlasSide = 1024;
constexpr float kFar = 1e9f;

struct Grid {
  int width;
  int height;
  std::vector<float> cells = std::vector<float>(static_cast<size_t>(width) * height);

  float& At(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
};

// Replaces each of `count` values, `stride` apart, by the least of value + distance squared over
// them all: the lower envelope of their parabolas.
void Spread(float* line, ptrdiff_t stride, int count) {
  struct Parabola {
    float at;
    float height;
    float from;
  };
  std::vector<Parabola> envelope;
  envelope.reserve(count);
  for (int i = 0; i < count; ++i) {
    Parabola next{static_cast<float>(i), line[i * stride], -kFar};
    // A cell at kFar adds no parabola. A column of such cells stays as it is, for the pass along
    // the rows to fill.
    if (next.height >= kFar) continue;
    while (!envelope.empty()) {
      const Parabola& last = envelope.back();
      // Where the two parabolas cross: heights 0 at 0 and 4 at 4 meet at 4 / 8 + 4 / 2 = 2.5.
      // Unless that is beyond the start of `last`, `last` is nowhere the lowest and goes.
      next.from = (next.height - last.height) / (2 * (next.at - last.at)) + (next.at + last.at) / 2;
      if (next.from > last.from) break;
      envelope.pop_back();
    }
    envelope.push_back(next);
  }
  if (envelope.empty()) return;
  const Parabola* lowest = envelope.data();
  const Parabola* const last = &envelope.back();
  for (int i = 0; i < count; ++i) {
    const auto x = static_cast<float>(i);
    while (lowest != last && lowest[1].from < x) ++lowest;
    line[i * stride] = lowest->height + (x - lowest->at) * (x - lowest->at);
  }
}

// The squared distance from each pixel to the ink or, with `inverted`, to the paper.
Grid SquaredDistances(Grid grid, bool inverted) {
  for (float& cell : grid.cells) {
    const float coverage = inverted ? 1 - cell : cell;
    // Half coverage counts as the edge, so a cell a quarter covered is 0.25 away from it.
    const float gap = std::max(0.5f - coverage, 0.0f);
    cell = coverage <= 0 ? kFar : gap * gap;
  }
  // Squared distance is the sum of its parts along x and y, so columns first and then rows over
  // their result give the exact least.
  for (int x = 0; x < grid.width; ++x) Spread(&grid.At(x, 0), grid.width, grid.height);
  for (int y = 0; y < grid.height; ++y) Spread(&grid.At(0, y), 1, grid.width);
  return grid;
}

Pixels HalfSizeField(const Grid& coverage) {
  Grid outside = SquaredDistances(coverage, false);
  Grid inside = SquaredDistances(coverage, true);
  Pixels field = BlankPixels(coverage.width / 2, coverage.height / 2, 1);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float distance = 0;
      for (int i = 0; i < 4; ++i) {
        const int fullX = 2 * x + i % 2;
        const int fullY = 2 * y + i / 2;
        // Positive outside the letter, negative inside. The edge becomes 128, 10 drawn pixels
        // outside it 64, and 20 or more 0.
        distance += (std::sqrt(outside.At(fullX, fullY)) - std::sqrt(inside.At(fullX, fullY))) / 4;
      }
      *field.At(x, y) =
          static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f - distance / 2 / kSpread)));
    }
  }
  return field;
}

// The ink of a rendered letter, with room around it for the field. Both sides are even.
Grid Coverage(const SDL_Surface& surface) {
  const auto ink = [&](int x, int y) {
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
  };
  glm::ivec2 min{surface.w, surface.h};
  glm::ivec2 max{0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (ink(x, y) == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  // Rounded up to even for the halving: ink 51 wide gives 52 + 40 = 92. Without ink, max - min is
  // negative and counts as 0.
  const glm::ivec2 size = (glm::max(max - min, 0) + 1) / 2 * 2 + 2 * kSpread;
  Grid grid{size.x, size.y};
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      grid.At(x - min.x + kSpread, y - min.y + kSpread) = static_cast<float>(ink(x, y)) / 255;
    }
  }
  return grid;
}

}  // namespace

struct Font::Face {
  explicit Face(const std::filesystem::path& file) {
    TTF_Init();
    font = TTF_OpenFont(file.c_str(), kEm);
    if (!font) throw std::runtime_error("can't read " + file.string() + "; run scripts/build");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font;
};

Font::Font()
    : face(std::make_unique<Face>(Assets::File("font.ttf"))),
      atlas(BlankPixels(kAtlasSide, kAtlasSide, 1)),
      texture(std::make_shared<Texture>(kAtlasSide, kAtlasSide, [this] { return atlas; })) {}

Font::~Font() = default;

float Font::LevelAt(float distance) {
  constexpr float kLowest = 0.05f;
  // The same scale as in HalfSizeField: 0.05 em, or 6.4 drawn pixels, gives 0.34. The floor stays
  // above the 0 of the field's far parts, or a wide outline would fill the whole box.
  return std::max(0.5f - distance * kEm / 2 / kSpread, kLowest);
}

Font::Glyph Font::GlyphOf(char32_t letter) {
  if (const auto found = glyphs.find(letter); found != glyphs.end()) return found->second;
  // Rasterise comes before the entry is made, since Store may clear the map. A letter the font
  // lacks is kept under its own key with the picture of a question mark.
  const Glyph glyph = Rasterise(TTF_GlyphIsProvided32(face->font, letter) ? letter : U'?');
  return glyphs[letter] = glyph;
}

Font::Glyph Font::Rasterise(char32_t letter) {
  int left = 0;
  int right = 0;
  int top = 0;
  int advance = 0;
  TTF_GlyphMetrics32(face->font, letter, &left, &right, nullptr, &top, &advance);
  Glyph glyph{static_cast<float>(advance) / kEm};
  if (right <= left) return glyph;

  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(face->font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  if (!surface) return glyph;
  const Grid coverage = Coverage(*surface);
  // The ink starts kSpread into the grid, so the box starts that much to its left. With y upwards
  // from the baseline, the bottom is the padded top less the height.
  const Vec2 corner{left - kSpread, top + kSpread - coverage.height};
  glyph.box = Rect::FromSize(corner / Vec2(kEm), Vec2(coverage.width, coverage.height) / Vec2(kEm));
  glyph.uv = Store(HalfSizeField(coverage));
  return glyph;
}

Rect Font::Store(const Pixels& field) {
  if (cursor.x + field.width > kAtlasSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (cursor.y + field.height > kAtlasSide) {
    // Full: start again with the letters that are still being shown.
    glyphs.clear();
    atlas = BlankPixels(kAtlasSide, kAtlasSide, 1);
    cursor = {0, 0};
  }
  for (int y = 0; y < field.height; ++y) {
    std::copy_n(field.At(0, y), field.width, atlas.At(cursor.x, cursor.y + y));
  }
  texture->Invalidate();
  // Rows run down the atlas but y runs up the box, so `min` takes the field's bottom edge.
  const Rect uv{Vec2(cursor.x, cursor.y + field.height) / Vec2(kAtlasSide),
                Vec2(cursor.x + field.width, cursor.y) / Vec2(kAtlasSide)};
  cursor.x += field.width;
  rowHeight = std::max(rowHeight, field.height);
  return uv;
}

}  // namespace kestrum
