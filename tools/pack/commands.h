#pragma once

#include <filesystem>
#include <string>

#include "pack/atlas.h"

namespace kestrum {

// Each makes its whole output in memory, so a failure, which is thrown, leaves nothing behind.

// The atlas pages and the index for every SVG in the folder.
Files PackUi(const std::filesystem::path& folder);

// A bundle that holds the picture as the object `objectName`.
std::string PackLevel(const std::filesystem::path& svg, const std::string& objectName);

// A PNG of the finished picture, small and with round corners.
std::string DrawThumbnail(const std::filesystem::path& svg);

// A PNG of the level as the game will load it: finished, layer by layer, in the tray and moving.
std::string DrawPreview(const std::filesystem::path& svg);

}  // namespace kestrum
