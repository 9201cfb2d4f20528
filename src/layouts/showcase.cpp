#include "layouts/showcase.h"

#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "layouts/showcase_menu.h"

namespace kestrum {
namespace {

constexpr ShowcaseEntry kEntries[] = {
    // Shop and economy

    // Around a level

    // Rewards and messages

    // Services

    // Side modes

    // Scenes
    {"HomeScene", "Home", [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); }},
};

}  // namespace

void BuildShowcase() { BuildShowcaseMenu(kEntries); }

}  // namespace kestrum
