#pragma once

#include "game/framework/game_controller.h"

namespace kestrum {

// The node that carries the GameController and its managers; registers the templates that the ad
// manager loads by itself. For the first scene only.
GameController& BuildHub();

}  // namespace kestrum
