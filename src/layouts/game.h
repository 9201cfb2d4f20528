#pragma once

#include "game/framework/settings.h"

namespace kestrum {

// Registers every scene and resource with the running Application and starts the game, whose first
// scene loads in the next frame.
void LaunchGame(const Settings& settings);

}  // namespace kestrum
