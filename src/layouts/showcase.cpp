#include "layouts/showcase.h"

#include "game/backend/g_socket.h"
#include "game/framework/application_start.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/popups/confirm_box.h"
#include "game/popups/congratulation_box.h"
#include "game/popups/popup_reward_base.h"
#include "game/popups/waiting_box.h"
#include "game/scenes/inapp_box.h"
#include "game/scenes/shop_box.h"
#include "layouts/ping_overlay.h"
#include "layouts/showcase_menu.h"

namespace kestrum {
namespace {

constexpr float kSampleWaitSeconds = 3;

// Grants nothing.
void ShowSamplePack() {
  RewardIAPBox::Setup2(true).Show(
      {{GiftType::Coin, 500}, {GiftType::Hint_Booster, 3}, {GiftType::Heart, 5}});
}

void AskSampleQuestion() {
  ConfirmBox::Setup().AddMessageYesNo("Confirm", "Would you like to keep playing?", nullptr);
}

void LogInToBackend() { ApplicationStart::RegisterService<GSocket>().SendLoginRequest(true); }

constexpr ShowcaseEntry kEntries[] = {
    // Shop and economy
    {"ShopBox", "Shop", [] { ShopBox::Setup(ButtonShopType::Gift).Show(); }},
    {"InappBox", "Packs", [] { InappBox::Setup().Show(); }},

    // Around a level

    // Rewards and messages
    {"RewardIAPBox", "Pack reward", ShowSamplePack},
    {"CongratulationBox", "Well done", [] { CongratulationBox::Setup().Show(); }},
    {"ConfirmBox", "Confirm", AskSampleQuestion},
    {"WaitingBox", "Waiting", [] { WaitingBox::Setup().ShowWaiting(kSampleWaitSeconds); }},

    // Services
    {"Backend", "Log in", LogInToBackend},
    {"PingPanel", "Ping", BuildPingOverlay},

    // Side modes

    // Scenes
    {"HomeScene", "Home", [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); }},
};

}  // namespace

void BuildShowcase() { BuildShowcaseMenu(kEntries); }

}  // namespace kestrum
