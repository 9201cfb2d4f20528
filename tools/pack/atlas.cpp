/*
 * Packs loose sprites into page images and writes a JSON record for each. PackAtlas turns each
 * picture into a cell measured in steps of the grid, lets PackBoxes place the cells, then copies
 * the pictures into pages with FillCell and encodes each page as a PNG. Footprint uses the same
 * cell arithmetic, so a caller can count pixels before anything is packed.
 */
#include "pack/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "engine/render/texture.h"
#include "pack/box_packing.h"

namespace kestrum {
namespace {

// Cells start and end on whole pixels of the smallest copy of the texture.
constexpr int kGrid = 1 << Texture::kHalvings;
constexpr int kMargin = Texture::kGutter / 2;

// In steps of the grid.
glm::ivec2 CellSize(const Pixels& picture, int margin) {
  // Rounds up: with a grid of 8 and a margin of 2, a width of 10 gives (10 + 4 + 7) / 8 = 2 steps,
  // or 16 pixels.
  return (glm::ivec2(picture.width, picture.height) + 2 * margin + kGrid - 1) / kGrid;
}

// The picture's edge pixels are repeated to fill the cell, so that filtering at its edge meets
// neither transparency nor a neighbour.
void FillCell(Pixels& page, glm::ivec2 corner, const Pixels& picture, int margin) {
  const glm::ivec2 size = CellSize(picture, margin) * kGrid;
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* in = picture.At(0, std::clamp(y - margin, 0, picture.height - 1));
    uint8_t* out = page.At(corner.x, corner.y + y);
    for (int x = 0; x < size.x; ++x, out += 4) {
      std::memcpy(out, in + 4 * std::clamp(x - margin, 0, picture.width - 1), 4);
    }
  }
}

nlohmann::json Record(const LooseSprite& sprite, const std::string& page, glm::ivec2 corner) {
  nlohmann::json record{{"name", sprite.name},
                        {"page", page},
                        {"region", {corner.x, corner.y, sprite.pixels.width, sprite.pixels.height}},
                        {"size", ToJson(sprite.size)}};
  if (const auto [left, top, right, bottom] = sprite.border; left + top + right + bottom > 0) {
    record["border"] = {left, top, right, bottom};
  }
  for (const Vec2 point : sprite.outline) record["outline"].push_back(ToJson(point));
  return record;
}

}  // namespace

nlohmann::json PackAtlas(const std::vector<LooseSprite>& sprites, const std::string& name,
                         Files& files) {
  // A single sprite has no neighbour to keep away from.
  const int margin = sprites.size() > 1 ? kMargin : 0;
  std::vector<glm::ivec2> cells;
  cells.reserve(sprites.size());
  for (const LooseSprite& sprite : sprites) cells.push_back(CellSize(sprite.pixels, margin));

  auto records = nlohmann::json::array();
  int number = 0;
  for (const Bin& bin : PackBoxes(cells, kMaxPictureSide / kGrid)) {
    const std::string file = ++number == 1 ? name + ".png" : fmt::format("{}.{}.png", name, number);
    Pixels page = BlankPixels(bin.size.x * kGrid, bin.size.y * kGrid);
    for (const auto& [index, cell] : bin.corners) {
      FillCell(page, cell * kGrid, sprites[index].pixels, margin);
      // The region leaves the margin out. Records follow the pages, and within a page the sprite's
      // index, so their order can differ from that of `sprites`.
      records.push_back(Record(sprites[index], file, cell * kGrid + margin));
    }
    files[file] = EncodePng(page);
  }
  return records;
}

// Counts the margin even for a lone picture, and leaves out the gaps between cells.
size_t Footprint(const Pixels& picture) {
  const glm::ivec2 size = CellSize(picture, kMargin) * kGrid;
  return static_cast<size_t>(size.x) * size.y;
}

// Divides as double; as a float, 1.23 would be printed as 1.2300000190734863.
nlohmann::json ToJson(Vec2 point) {
  return {std::round(point.x * 100.0) / 100, std::round(point.y * 100.0) / 100};
}

}  // namespace kestrum
