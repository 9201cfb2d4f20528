/*
 * Builds a small valid bundle in memory and damages it in one way at a time, to check that loading
 * refuses it with a fitting message. SoundManifest and SoundFiles give the valid base; With and
 * WithValue zip a copy with one entry or one manifest value replaced. LoadLevel runs both the
 * bundle reader and the level parser, since either may have to object. The last two tests load
 * templates and requests, where a failure shows as an empty result and not as an exception.
 */
#include "engine/assets/asset_bundle.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/assets/bundle_request.h"
#include "engine/scene/template.h"
#include "layouts/level_description.h"
#include "pack/zip_writer.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using Json = nlohmann::json;
using Files = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The title's brackets, on both sides of an escaped quote, are plain text. A depth check that
// counted them could refuse this valid manifest.
Json SoundManifest() {
  return Json::parse(R"({
    "format": 1,
    "pages": ["page.png"],
    "sprites": [{"name": "a", "page": "page.png", "region": [0, 0, 4, 8], "size": [4, 8]},
                {"name": "b", "page": "page.png", "region": [4, 0, 4, 8], "size": [4, 8]}],
    "skeletons": [{
      "name": "picture",
      "bones": [{"name": "root", "position": [0, 0]}, {"name": "a", "parent": 0, "position": [1, 2]}],
      "slots": [{"name": "a", "bone": 1, "sprite": "a", "center": [0, 0], "color": [1, 1, 1, 1]}],
      "skins": [{"name": "other", "pictures": [{"slot": 0, "sprite": "b", "center": [0, 0]}]}],
      "animations": [{"name": "alive", "duration": 2, "timelines": [
        {"bone": 1, "channel": "rotation", "keys": [[0, 0, 0], [1, 9, 0], [2, 0, 0]]}]}]}],
    "objects": [
      {"name": "Level_1", "kind": "level", "title": "[[[[[[[[[[[[[[[[\"[[[[[[[[[[[[[[[[[",
       "isPlus": false, "board": [1000, 1200], "backdrop": [], "skeleton": "picture",
       "layers": [[{"sprite": "a", "center": [1, 2]}], [{"sprite": "b", "center": [3, 4]}]]},
      {"name": "Note", "kind": "note"}]})");
}

Files SoundFiles() {
  return {{"manifest.json", SoundManifest().dump()}, {"page.png", EncodePng(BlankPixels(8, 8))}};
}

std::string With(const std::string& entry, const std::string& contents) {
  Files files = SoundFiles();
  files[entry] = contents;
  return Zip(files);
}

std::string WithValue(const std::string& pointer, const std::string& value) {
  Json manifest = SoundManifest();
  // A pointer to a missing key would add it instead of failing, so the pointers must match
  // SoundManifest.
  manifest[Json::json_pointer(pointer)] = Json::parse(value);
  return With("manifest.json", manifest.dump());
}

// Only the header says so.
std::string PngClaiming(uint16_t side) {
  std::string png = SoundFiles()["page.png"];
  // In a PNG the width lies at bytes 16 to 19 and the height at 20 to 23, high byte first. Only
  // the lower two bytes are replaced, as the upper two are 0 for a side of 8: 30000 becomes 0x75,
  // 0x30.
  for (const int at : {18, 22}) png.replace(at, 2, {char(side >> 8), char(side & 0xff)});
  return png;
}

void LoadLevel(const std::string& bytes) {
  const AssetBundle bundle = AssetBundle::FromBytes(bytes);
  // The object is dereferenced unchecked, so a case must keep Level_1 or fail in FromBytes.
  LevelDescription::Parse(bundle, *bundle.FindObject("Level_1"));
}

TEST(AssetBundleTest, RejectsADamagedFile) {
  const std::string sound = Zip(SoundFiles());
  // If the base didn't load, the rejections below would prove nothing.
  ASSERT_NO_THROW(LoadLevel(sound));

  std::string flipped = sound;
  // Changes one bit of the picture inside the finished archive. This relies on the page being
  // stored uncompressed, or "IEND" would not be found.
  flipped[sound.find("IEND")] ^= 1;
  Files crowded = SoundFiles();
  // With the manifest and the page, this makes two entries too many.
  for (size_t i = 0; i < AssetBundle::kMaxEntries; ++i) crowded[std::to_string(i)] = "x";
  Json threePages = SoundManifest();
  threePages["pages"] = {"1", "2", "3"};
  // Each page keeps to the longest permitted side, so the case aims at the pixels of the three
  // together.
  const std::string largest = PngClaiming(kMaxPictureSide);

  // The second string must occur in the message, which shows that the intended check objected:
  // 100,000 open brackets must be reported as nesting, not as bad JSON. 1e999 is well-formed but
  // too large for a double. 45 bytes keep the PNG's header, which ends at byte 33, and cut off the
  // data.
  const std::pair<std::string, const char*> cases[] = {
      {"", "manifest.json"},
      {"not a zip at all, however long one looks at it", "archive"},
      {sound.substr(0, sound.size() / 2), "archive"},
      {flipped, "damaged"},
      {Zip(crowded), "entries"},
      {std::string(AssetBundle::kMaxFileBytes + 1, 'x'), "larger"},
      {With("manifest.json", std::string(AssetBundle::kMaxManifestBytes + 1, ' ')), "larger"},
      {With("manifest.json", std::string(100'000, '[')), "nested"},
      {With("manifest.json", R"({"format": 1e999})"), "JSON"},
      {With("manifest.json", "[]"), "format"},
      {With("page.png", "GIF89a"), "PNG"},
      {With("page.png", SoundFiles()["page.png"].substr(0, 45)), "picture"},
      {With("page.png", PngClaiming(30'000)), "30000"},
      {Zip({{"manifest.json", threePages.dump()}, {"1", largest}, {"2", largest}, {"3", largest}}),
       "pixels"}};
  for (const auto& [bytes, complaint] : cases) {
    EXPECT_THAT([&] { LoadLevel(bytes); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(AssetBundleTest, RejectsAnUnsoundValue) {
  // Region [6, 0, 4, 8] ends at x = 10 on a page 8 wide. Parent 1 is a later bone for bone 0 and
  // the bone itself for bone 1. 4294967296 is 2^32, which would become the valid bone 0 if cut to
  // 32 bits. Moving key 1 to time 0 repeats the time of key 0.
  const struct {
    const char* pointer;
    const char* value;
    const char* complaint;
  } cases[] = {{"/format", "2", "format"},
               {"/pages/0", R"("../gone.png")", "gone.png"},
               {"/sprites/0/region", "[6, 0, 4, 8]", "region"},
               {"/sprites/0/size", "[0, 8]", "size"},
               {"/sprites/1/name", R"("a")", "repeats"},
               {"/skeletons/0/bones/0/parent", "1", "parent"},
               {"/skeletons/0/bones/1/parent", "1", "parent"},
               {"/skeletons/0/bones/1/position", "[1e300, 0]", "position"},
               {"/skeletons/0/slots/0/bone", "-1", "bone"},
               {"/skeletons/0/slots/0/sprite", R"("c")", "missing"},
               {"/skeletons/0/skins/0/pictures/0/slot", "1", "slot"},
               {"/skeletons/0/animations/0/duration", "0", "duration"},
               {"/skeletons/0/animations/0/name", R"("other")", "alive"},
               {"/skeletons/0/animations/0/timelines/0/bone", "4294967296", "bone"},
               {"/skeletons/0/animations/0/timelines/0/channel", R"("shear")", "channel"},
               {"/skeletons/0/animations/0/timelines/0/keys", "[]", "keys"},
               {"/skeletons/0/animations/0/timelines/0/keys/1/0", "0", "rising"},
               {"/objects/0/isPlus", "null", "isPlus"},
               {"/objects/0/layers", "[]", "layers"},
               {"/objects/0/layers/1", "[]", "layers"},
               {"/objects/0/layers/1/0/sprite", R"("a")", "repeat"},
               {"/objects/0/layers/1/0/center", "[900, 0]", "off the board"}};
  for (const auto& one : cases) {
    EXPECT_THAT([&] { LoadLevel(WithValue(one.pointer, one.value)); },
                ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)))
        << one.pointer;
  }
}

class BundleLoadingTest : public GameTest {};

TEST_F(BundleLoadingTest, ATemplateOutlivesItsBundleAndComesFromItsKind) {
  AssetBundle::RegisterKind("level", [](const AssetBundle& bundle, const JsonField& object) {
    // The closure owns the parsed level, because the bundle is a temporary in `load` and is gone
    // before Instantiate runs.
    return MakeTemplate("", [level = LevelDescription::Parse(bundle, object)](Node& root) {
      for (const auto& layer : level.layers) root.AddChild(layer[0].sprite->name);
    });
  });
  const auto load = [](const std::string& bytes, const char* name) {
    return AssetBundle::FromBytes(bytes).LoadTemplate(name);
  };
  const std::string sound = Zip(SoundFiles());

  EXPECT_EQ(Instantiate(load(sound, "Level_1")).Find("b")->Path(), "Level_1/b");
  // This test registers nothing for the kind "note", and the object becomes a node without
  // components.
  EXPECT_TRUE(Instantiate(load(sound, "Note")).Components().empty());
  // An unknown object and a level that fails to parse both give an empty template.
  EXPECT_FALSE(load(sound, "Level_2"));
  EXPECT_FALSE(load(WithValue("/objects/0/layers", "[]"), "Level_1"));
}

TEST_F(BundleLoadingTest, ARequestEndsWithABundleOrAnErrorAndMayBeAbandoned) {
  const auto file = data.Path() / "level_1";
  // The temporary stream closes the file at the end of this statement, before a request reads it.
  std::ofstream(file, std::ios::binary) << Zip(SoundFiles());
  BundleRequest found(file);
  BundleRequest missing(file.string() + "0");
  // Abandoned while it may still be loading; the step below must cope with that.
  std::make_unique<BundleRequest>(file).reset();
  // Even a quick load may not show before the next frame.
  EXPECT_TRUE(found.KeepWaiting());

  Step();

  ASSERT_FALSE(found.KeepWaiting() || missing.KeepWaiting());
  EXPECT_TRUE(found.Bundle()->FindObject("Level_1"));
  EXPECT_FALSE(missing.Bundle());
  EXPECT_THAT(missing.Error(), HasSubstr("level_10"));
}

}  // namespace
}  // namespace kestrum
