#pragma once

#include "game/scenes/main_scene_controller.h"

namespace kestrum {

// Each fills `page` and returns its controller, whose Init is left to the caller.

MainSceneController& BuildMainPage(Node& page);
SceneBase& BuildShopPage(Node& page);
SceneBase& BuildRankPage(Node& page);

}  // namespace kestrum
