/*
 * Turns one SVG picture into the bytes of a bundle that the game can load. PackLevel reads the
 * picture, draws its sprites, groups them into atlas pages and describes them in a JSON manifest,
 * which is zipped together with the pages. The skeleton is written from the slots: each slot asks
 * for its bone, and that request pulls in the bone's ancestors and timelines. At the end the
 * finished bytes are loaded back as a check.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "layouts/level_description.h"
#include "pack/commands.h"
#include "pack/level_art.h"
#include "pack/zip_writer.h"

namespace kestrum {
namespace {

using Json = nlohmann::json;

constexpr const char* kSkeletonName = "picture";
constexpr const char* kMotionPage = "motion";

// The backdrop is alone, so that its page is opaque and can be drawn without blending.
// What only the finished picture shows is apart too, so that it takes no memory during play.
std::map<std::string, std::vector<LooseSprite>> SortIntoPages(const LevelArt& art) {
  // Layers are entered after the backdrop, so a sprite that both use goes to the pieces page.
  std::map<std::string, std::string> pageOf;
  for (const auto& placed : art.backdrop) pageOf[placed.sprite] = "backdrop";
  for (const auto& layer : art.layers) {
    for (const auto& placed : layer) pageOf[placed.sprite] = "pieces";
  }
  std::map<std::string, std::vector<LooseSprite>> pages;
  for (const LooseSprite& sprite : art.sprites) {
    // emplace leaves a known name alone, so only a sprite placed in neither the backdrop nor a
    // layer falls to the motion page.
    pages[pageOf.emplace(sprite.name, kMotionPage).first->second].push_back(sprite);
  }
  return pages;
}

Json PlacementRecords(const std::vector<LevelArt::Placement>& placements) {
  Json records = Json::array();
  for (const auto& placed : placements) {
    records.push_back({{"sprite", placed.sprite}, {"center", ToJson(placed.center)}});
  }
  return records;
}

// Lists bones so that each comes after its parent, as a bundle must.
class SkeletonWriter {
 public:
  SkeletonWriter(const Picture& parts, const LevelArt& sprites) : picture(parts), art(sprites) {}

  Json Write() {
    Json slots = Json::array();
    // The order of the slots is kept, while bones are added as slots first need them. A bone that
    // no slot needs, directly or as an ancestor, is left out with its timelines.
    for (const auto& placed : art.slots) {
      slots.push_back({{"name", placed.sprite},
                       {"bone", IndexOf(placed.bone)},
                       {"sprite", placed.sprite},
                       {"center", ToJson(placed.center - art.pivots[placed.bone])}});
    }
    // Must come after the loop over the slots, since IndexOf fills both bones and timelines there.
    const Json animation{{"name", LevelDescription::kAnimation},
                         {"duration", picture.loop},
                         {"timelines", timelines}};
    return {{"name", kSkeletonName},
            {"bones", bones},
            {"slots", slots},
            {"skins", Json::array()},
            {"animations", Json::array({animation})}};
  }

 private:
  size_t IndexOf(int source) {
    if (const auto found = indexes.find(source); found != indexes.end()) return found->second;
    const Picture::Bone& bone = picture.bones[source];
    const Vec2 origin = bone.parent ? art.pivots[*bone.parent] : Vec2(0);
    Json record{{"name", bone.name}, {"position", ToJson(art.pivots[source] - origin)}};
    // The parent is written first, and only then is this bone's index taken from the size of the
    // list. For a slot on bone 5, whose parent is 2 under root 0, the list becomes 0, 2, 5, and
    // bone 5 gets index 2. Picture::Read refuses circles of parents, so the recursion ends.
    if (bone.parent) record["parent"] = IndexOf(*bone.parent);
    const size_t index = indexes[source] = bones.size();
    bones.push_back(std::move(record));
    for (const Timeline& timeline : bone.timelines) AddTimeline(timeline, index);
    return index;
  }

  void AddTimeline(const Timeline& timeline, size_t bone) {
    Json keys = Json::array();
    for (const Keyframe& key : timeline.keys) keys.push_back({key.time, key.value, key.slope});
    timelines.push_back({{"bone", bone},
                         {"channel", kChannelNames[static_cast<size_t>(timeline.channel)]},
                         {"keys", std::move(keys)}});
  }

  const Picture& picture;
  const LevelArt& art;
  std::map<int, size_t> indexes;
  Json bones = Json::array();
  Json timelines = Json::array();
};

Json LevelRecord(const std::string& name, const Picture& picture, const LevelArt& art) {
  Json layers = Json::array();
  for (const auto& layer : art.layers) layers.push_back(PlacementRecords(layer));
  return {{"name", name},
          {"kind", LevelDescription::kKind},
          {"title", picture.title},
          {"isPlus", picture.isPlus},
          {"board", ToJson(kBoardSize)},
          {"backdrop", PlacementRecords(art.backdrop)},
          {"layers", std::move(layers)},
          {"skeleton", kSkeletonName}};
}

}  // namespace

std::string PackLevel(const std::filesystem::path& svg, const std::string& objectName) {
  SvgDocument document(svg);
  // Read comes before Draw, because it adds to the document the ids and groups by which slices are
  // drawn.
  const Picture picture = Picture::Read(document);
  const LevelArt art = LevelArt::Draw(document, picture);

  Files files;
  Json manifest{{"format", AssetBundle::kFormat},
                {"sprites", Json::array()},
                {"skeletons", Json::array({SkeletonWriter(picture, art).Write()})},
                {"objects", Json::array({LevelRecord(objectName, picture, art)})}};
  for (const auto& [page, sprites] : SortIntoPages(art)) {
    for (Json& record : PackAtlas(sprites, page, files))
      manifest["sprites"].push_back(std::move(record));
  }
  // So far files holds just the atlas pages; the manifest joins them afterwards, so it doesn't
  // list itself.
  for (const auto& [page, png] : files) {
    manifest["pages"].push_back(page);
    if (page.starts_with(kMotionPage)) manifest["later"].push_back(page);
  }
  files[AssetBundle::kManifest] = manifest.dump();
  std::string bytes = Zip(files);

  try {
    const AssetBundle bundle = AssetBundle::FromBytes(bytes);
    LevelDescription::Parse(bundle, *bundle.FindObject(objectName));
  } catch (const std::runtime_error& error) {
    document.Reject(document.Root(),
                    fmt::format("is more than the game can load ({}); simplify it", error.what()));
  }
  return bytes;
}

}  // namespace kestrum
