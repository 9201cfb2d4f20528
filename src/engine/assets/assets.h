#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace kestrum {

// What the build puts in the asset folder. Each call throws std::runtime_error, naming the remedy,
// when the thing is not there.
class Assets {
 public:
  // For the launch, so that an unfinished build is refused before anything is shown.
  static void CheckComplete();

  static std::filesystem::path File(std::string_view relativePath);
  static std::string Read(std::string_view relativePath);

  // The picture made from assets/ui/NAME.svg. Its texture is freed when no sprite of it is in use.
  static SpritePtr GetSprite(std::string_view name);
};

}  // namespace kestrum
