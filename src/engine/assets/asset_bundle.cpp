/*
 * Builds a bundle from the bytes of a zip archive and throws at the first thing that is wrong.
 * FromFile reads the file and leaves the rest to FromBytes, which takes the manifest, then the
 * pages, then the sprites, skeletons and objects. That order matters, because names are looked up
 * in what has been read before. The limits on size, depth and pixels are tested before the costly
 * work that they bound.
 */
#include "engine/assets/asset_bundle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

#include "engine/assets/skeleton_record.h"
#include "engine/assets/sprite_record.h"
#include "engine/assets/zip_reader.h"
#include "engine/core/files.h"

namespace kestrum {
namespace {

void CheckFileSize(uintmax_t bytes) {
  if (bytes <= AssetBundle::kMaxFileBytes) return;
  throw std::runtime_error(
      fmt::format("the bundle is larger than {} bytes", AssetBundle::kMaxFileBytes));
}

// Looks at the text alone, so that nothing is built for a manifest that is too deep.
void CheckDepth(std::string_view json) {
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    // Brackets inside a text don't count, so the scan must know where texts begin and end.
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the escaped character, so that \" does not end the text.
      if (c == '\\') ++i;
    } else if (c == ']' || c == '}') {
      // Kinds of bracket are not matched here; the parser rejects a wrong one.
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > AssetBundle::kMaxJsonDepth) {
      throw std::runtime_error("the manifest is nested too deeply");
    }
  }
}

nlohmann::json ReadManifest(const ZipReader& archive) {
  const std::string text = archive.Read(AssetBundle::kManifest, AssetBundle::kMaxManifestBytes);
  CheckDepth(text);
  // With false as its last argument the parser returns a discarded value instead of throwing its
  // own exception type.
  auto manifest = nlohmann::json::parse(text, nullptr, false);
  if (manifest.is_discarded()) throw std::runtime_error("the manifest is not valid JSON");
  return manifest;
}

// emplace leaves an existing entry alone, so a repeated name is rejected rather than replacing the
// first.
template <class Map, class Value>
void AddOnce(Map& map, const JsonField& name, Value value) {
  if (!map.emplace(name.Text(), std::move(value)).second) {
    name.Reject(fmt::format("repeats \"{}\"", name.Text()));
  }
}

// Returns a copy of what the map holds; for textures, sprites and skeletons that is a shared
// pointer to the same object.
template <class Map>
auto Lookup(const Map& map, const JsonField& name) {
  const auto found = map.find(name.Text());
  if (found == map.end()) name.Reject(fmt::format("names \"{}\", which is missing", name.Text()));
  return found->second;
}

std::map<std::string, TexturePtr> ReadPages(const ZipReader& archive, const JsonField& files) {
  std::map<std::string, TexturePtr> pages;
  // One allowance for the pages together: each may unpack to no more than the earlier ones have
  // left over.
  size_t bytesLeft = AssetBundle::kMaxFileBytes;
  size_t pixels = 0;
  for (const JsonField& file : files.Items(0, AssetBundle::kMaxEntries)) {
    std::string png = archive.Read(file.Text(), bytesLeft);
    bytesLeft -= png.size();
    const glm::ivec2 size = PngSize(png);
    // Widened before multiplying, so that the product of two large sides can't overflow an int.
    // The sum is tested before any page is decoded.
    pixels += static_cast<size_t>(size.x) * size.y;
    if (pixels > AssetBundle::kMaxPixels) {
      files.Reject(fmt::format("hold more than {} pixels", AssetBundle::kMaxPixels));
    }
    // The texture gets the PNG bytes and a way to decode them later. The size had to be read
    // first, as the bytes are moved away here.
    auto decode = [png = std::move(png)] { return DecodePng(png); };
    AddOnce(pages, file, std::make_shared<Texture>(size.x, size.y, std::move(decode)));
  }
  return pages;
}

}  // namespace

AssetBundle AssetBundle::FromFile(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    throw std::runtime_error(fmt::format("can't open {}: {}", file.string(), error.message()));
  }
  // Tested before reading, so that an oversized file is never brought into memory.
  CheckFileSize(size);
  const auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("can't read " + file.string());
  return FromBytes(*bytes);
}

AssetBundle AssetBundle::FromBytes(std::string_view bytes) {
  CheckFileSize(bytes.size());
  const ZipReader archive(bytes, kMaxEntries);
  AssetBundle bundle;
  // Behind a shared pointer, so that the manifest keeps its address when the bundle is returned,
  // moved or copied.
  bundle.manifest = std::make_shared<const nlohmann::json>(ReadManifest(archive));
  const JsonField root(*bundle.manifest, kManifest);
  // Comes before the other fields, whose layout depends on the format.
  if (root["format"].Number() != kFormat) {
    root["format"].Reject("is not this version's; pack the bundle again");
  }

  const auto pages = ReadPages(archive, root["pages"]);
  for (const JsonField& record : root["sprites"].Items(0, kMaxItems)) {
    AddOnce(bundle.sprites, record["name"], ReadSprite(record, Lookup(pages, record["page"])));
  }
  // A skeleton is read with the bundle itself at hand, whose sprites are complete by now.
  for (const JsonField& record : root["skeletons"].Items(0, kMaxItems)) {
    AddOnce(bundle.skeletons, record["name"], ReadSkeleton(record, bundle));
  }
  for (const JsonField& object : root["objects"].Items(0, kMaxItems)) {
    AddOnce(bundle.objects, object["name"], object);
  }
  // Last, because it is the costly step.
  for (const auto& [file, page] : pages) page->Prepare();
  std::set<TexturePtr> later;
  // The field is optional; without it, every page counts as soon.
  if (root.Has("later")) {
    for (const JsonField& file : root["later"].Items(0, kMaxEntries)) {
      const TexturePtr& page = Lookup(pages, file);
      // The page was prepared along with the others, and is let go only afterwards. It stays in
      // use by its sprites but is left out of SoonPages.
      page->Forget();
      later.insert(page);
    }
  }
  for (const auto& [file, page] : pages) {
    if (!later.contains(page)) bundle.soonPages.push_back(page);
  }
  return bundle;
}

SpritePtr AssetBundle::GetSprite(const JsonField& name) const { return Lookup(sprites, name); }

SkeletonDataPtr AssetBundle::GetSkeleton(const JsonField& name) const {
  return Lookup(skeletons, name);
}

const JsonField* AssetBundle::FindObject(std::string_view name) const {
  const auto found = objects.find(name);
  return found == objects.end() ? nullptr : &found->second;
}

}  // namespace kestrum
