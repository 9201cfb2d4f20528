#pragma once

#include "game/framework/game_controller.h"

namespace kestrum {

// The node that carries the GameController and its managers. For the first scene only.
GameController& BuildHub();

}  // namespace kestrum
