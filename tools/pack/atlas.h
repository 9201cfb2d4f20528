#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace kestrum {

// A sprite before it has a place on a page.
struct LooseSprite {
  std::string name;
  Pixels pixels;
  Vec2 size{0};
  Insets border;
  std::vector<Vec2> outline;
};

// Contents by file name.
using Files = std::map<std::string, std::string>;

// Packs the sprites into one page, or as few as hold them, and adds the pages to `files` as
// `name`.png, `name`.2.png and so on. Returns the list of their records (see ReadSprite).
nlohmann::json PackAtlas(const std::vector<LooseSprite>& sprites, const std::string& name,
                         Files& files);

// How many of a page's pixels the picture takes.
size_t Footprint(const Pixels& picture);

// To a hundredth, which keeps the JSON short.
nlohmann::json ToJson(Vec2 point);

}  // namespace kestrum
