// A level bundle as it might arrive damaged or made up: the input both as the whole file and as
// the manifest of a bundle whose one page is sound, read as a level would be.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/render/pixels.h"
#include "layouts/level_description.h"
#include "pack/zip_writer.h"

using namespace kestrum;

namespace {

void Read(const std::string& bytes) {
  try {
    const AssetBundle bundle = AssetBundle::FromBytes(bytes);
    if (const JsonField* level = bundle.FindObject("Level_1")) {
      LevelDescription::Parse(bundle, *level);
    }
  } catch (const std::runtime_error&) {
    // A rejection says why; anything else escapes and is a find.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string page = EncodePng(BlankPixels(64, 64));
  const std::string input(reinterpret_cast<const char*>(data), size);
  Read(input);
  Read(Zip({{"manifest.json", input}, {"page.png", page}}));
  return 0;
}
