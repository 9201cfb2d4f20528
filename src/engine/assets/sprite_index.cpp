/*
 * Finds UI sprites by name in a text index and shares them, and their pages, while they are in
 * use. Get looks in the sprite cache first, then Load searches the index and parses the one
 * matching line; a name without a line is opened as a PNG of its own. Both caches hold weak
 * pointers, so they never keep a sprite or texture alive. A sprite holds its page, which therefore
 * lasts at least as long.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/sprite_record.h"
#include "engine/core/app_local.h"

namespace kestrum {
namespace {

std::string InSpriteFolder(std::string_view file) { return fmt::format("sprites/{}", file); }

// What `cache` holds under `key` while somebody uses it, else a new one.
template <class T, class Make>
std::shared_ptr<T> Shared(std::map<std::string, std::weak_ptr<T>, std::less<>>& cache,
                          std::string_view key, Make make) {
  if (const auto found = cache.find(key); found != cache.end()) {
    // An entry whose object has been freed fails to lock, and is replaced below.
    if (auto inUse = found->second.lock()) return inUse;
  }
  // Made before the cache is touched, so an exception leaves no entry behind.
  std::shared_ptr<T> made = make();
  cache.insert_or_assign(std::string(key), made);
  return made;
}

TexturePtr OpenPage(const std::string& path) {
  // The header is enough for the size; the pixels are decoded only when the texture calls its
  // function.
  std::string header(kPngHeaderSize, '\0');
  std::ifstream(Assets::File(path), std::ios::binary).read(header.data(), kPngHeaderSize);
  const glm::ivec2 size = PngSize(header);
  return std::make_shared<Texture>(size.x, size.y,
                                   [path] { return DecodePng(Assets::Read(path)); });
}

class SpriteIndex {
 public:
  SpritePtr Get(std::string_view name) {
    return Shared(sprites, name, [&] { return Load(name); });
  }

 private:
  SpritePtr Load(std::string_view name) {
    // The newline and the tab make the match cover the whole name: "oak" finds neither "oak2" nor
    // "red-oak".
    const std::string key = fmt::format("\n{}\t", name);
    const size_t line = lines.find(key);
    if (line == std::string::npos) return LoadLoose(name);
    const size_t start = line + key.size();
    // If the last line has no newline, find gives npos, and the length is still large enough to
    // take all the rest.
    const auto json = nlohmann::json::parse(lines.substr(start, lines.find('\n', start) - start));
    const JsonField record(json, name);
    return ReadSprite(record, Page(record["page"].Text()));
  }

  // A PNG beside the index, such as a level's thumbnail, is a sprite by itself.
  SpritePtr LoadLoose(std::string_view name) {
    const TexturePtr page = Page(fmt::format("{}.png", name));
    const Vec2 size(page->Width(), page->Height());
    // The region is the whole page, and the size equals its pixels.
    return std::make_shared<const Sprite>(Sprite{std::string(name), page, {Vec2(0), size}, size});
  }

  TexturePtr Page(const std::string& file) {
    return Shared(pages, file, [&] { return OpenPage(InSpriteFolder(file)); });
  }

  // The newline in front lets the first line match a key like the others.
  std::string lines = '\n' + Assets::Read(InSpriteFolder(kSpriteIndexFile));
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> sprites;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> pages;
};

}  // namespace

SpritePtr Assets::GetSprite(std::string_view name) { return AppState<SpriteIndex>().Get(name); }

}  // namespace kestrum
