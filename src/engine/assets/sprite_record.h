#pragma once

#include <string_view>

#include "engine/assets/json_field.h"
#include "engine/render/sprite.h"

namespace kestrum {

// The packer describes a sprite in the same way in a bundle and in the index of the UI's sprites:
//
//   {"name": "oak", "page": "main.png", "region": [x, y, width, height], "size": [width, height],
//    "border": [left, top, right, bottom], "outline": [[x, y], ...]}
//
// The last two are optional. `page` is the texture that the record names.
SpritePtr ReadSprite(const JsonField& record, TexturePtr page);

// Each line holds a sprite's name, a tab and its record, so that a launch parses only those it
// uses.
inline constexpr std::string_view kSpriteIndexFile = "index.txt";

}  // namespace kestrum
