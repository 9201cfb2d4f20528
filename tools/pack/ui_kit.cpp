/*
 * Turns a folder of SVG files into atlas pages and one index of their sprites. PackUi groups the
 * files by the page that each names, DrawSprite draws each at its density and adds its border and
 * outline, and PackAtlas makes the records that become the index's lines. A file with unusable
 * attributes stops the whole run through Reject.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "engine/assets/sprite_record.h"
#include "engine/render/texture.h"
#include "pack/commands.h"
#include "pack/outline.h"
#include "pack/svg.h"

namespace kestrum {
namespace {

constexpr const char* kSharedPage = "main";
// A sprite's side and the gutter together must fit in kMaxPictureSide.
constexpr float kMaxSide = kMaxPictureSide - Texture::kGutter;

Insets ReadBorder(const SvgDocument& document) {
  const auto numbers = document.Numbers(document.Root(), "data-slice", 4);
  if (numbers.empty()) return {};
  const Insets border{numbers[0], numbers[1], numbers[2], numbers[3]};
  // Borders are measured in the document's size, not in drawn pixels, and may meet but not
  // overlap: on a width of 64, 32 and 32 pass.
  if (std::ranges::min(numbers) < 0 || border.left + border.right > document.Size().x ||
      border.top + border.bottom > document.Size().y) {
    document.Reject(document.Root(), "has a data-slice that does not fit in it; make it smaller");
  }
  return border;
}

LooseSprite DrawSprite(const SvgDocument& document, std::string name) {
  const auto density = document.Numbers(document.Root(), "data-density", 1);
  // A size of 48 by 48 with a density of 2 is drawn at 96 by 96 pixels, while the sprite's own
  // size stays 48 by 48. A density of 0 or less fails the test below.
  const Vec2 pixels = glm::round(document.Size() * (density.empty() ? 1 : density[0]));
  if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kMaxSide) {
    document.Reject(
        document.Root(),
        fmt::format("must be 1 to {} pixels a side; change its data-density", kMaxSide));
  }
  Canvas canvas(pixels);
  SvgPainter(document).Paint(canvas, {Vec2(0), pixels});
  LooseSprite sprite{std::move(name), canvas.ToPixels(), document.Size(), ReadBorder(document)};
  sprite.outline = TraceOutline(sprite.pixels, sprite.size);
  return sprite;
}

std::string PageOf(const SvgDocument& document) {
  std::string page = document.Root().attribute("data-page").as_string(kSharedPage);
  // Takes an unsigned char because isalnum is undefined for negative values.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  if (page.empty() || !std::ranges::all_of(page, isPlain)) {
    document.Reject(document.Root(), "needs a data-page of letters, digits, - and _");
  }
  return page;
}

}  // namespace

Files PackUi(const std::filesystem::path& folder) {
  // Sorted, so that the same pictures always give the same pages.
  std::set<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".svg") sources.insert(entry.path());
  }
  if (sources.empty()) throw std::runtime_error(folder.string() + " holds no SVG; check the path");

  std::map<std::string, std::vector<LooseSprite>> pages;
  for (const auto& source : sources) {
    const SvgDocument document(source);
    pages[PageOf(document)].push_back(DrawSprite(document, source.stem()));
  }

  Files files;
  // This reference is held while PackAtlas is handed the same files, so Files must keep its
  // elements in place as it grows.
  std::string& index = files[std::string(kSpriteIndexFile)];
  for (const auto& [page, sprites] : pages) {
    for (const nlohmann::json& record : PackAtlas(sprites, page, files)) {
      // One line a sprite: dump without an indent puts no line breaks in the record.
      index += fmt::format("{}\t{}\n", record["name"].get<std::string>(), record.dump());
    }
  }
  return files;
}

}  // namespace kestrum
