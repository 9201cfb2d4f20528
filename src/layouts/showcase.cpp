/*
 * Feeds the developer menu a table of entries, each pairing a caption with a function that runs
 * when its button is pressed. Popups mostly open through their own Setup, services are registered
 * and put to use in the same press, and whole scenes are loaded through the GameController. Longer
 * actions have functions of their own above the table. BuildShowcase only hands the table on to
 * BuildShowcaseMenu, so no entry runs until its button is pressed.
 */
#include "layouts/showcase.h"

#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "game/ads_analytics/google_admobe.h"
#include "game/backend/g_socket.h"
#include "game/framework/application_start.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/popups/back_home_box.h"
#include "game/popups/booster_pack_box.h"
#include "game/popups/confirm_box.h"
#include "game/popups/congratulation_box.h"
#include "game/popups/dialogue_rate.h"
#include "game/popups/heart_box.h"
#include "game/popups/lose_box.h"
#include "game/popups/popup_prepage_game.h"
#include "game/popups/popup_reward_base.h"
#include "game/popups/sugget_box.h"
#include "game/popups/waiting_box.h"
#include "game/popups/winbox.h"
#include "game/scenes/inapp_box.h"
#include "game/scenes/shop_box.h"
#include "layouts/home_pages/home_pages.h"
#include "layouts/ping_overlay.h"
#include "layouts/popups/level_popups.h"
#include "layouts/showcase_menu.h"
#include "layouts/side_modes/side_modes.h"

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

void AnnounceLevel() {
  auto& intro = Instantiate<PopupPrepageGame>(kLevelIntro);
  // `intro` is a reference, so the capture refers to the popup itself and not to a local that ends
  // with this function.
  intro.Init([&intro] { intro.GetNode().Destroy(); });
}

// From the first time on, an ad also shows whenever the game returns to the foreground.
void ShowAppOpenAd() {
  // While a GoogleAdmobe is active, a further press only asks it for an ad. Without this branch
  // each press would connect one more handler, and one return to the foreground would be reported
  // several times.
  if (auto* running = Scenes::FindActive<GoogleAdmobe>()) {
    running->TryShowAOAIfAvailable();
    return;
  }
  auto& ads = ApplicationStart::RegisterMonoService<GoogleAdmobe>();
  // Connected before Init, so that a pause that comes once Init has begun is reported too.
  Application::Current().pauseChanged.Connect(ads, [&ads](bool paused) {
    ads.OnAppStateChanged(paused ? AppVisibility::Background : AppVisibility::Foreground);
  });
  ads.Init();
}

// The lambdas capture nothing, so they convert to the plain function pointers that ShowcaseEntry
// holds. The order here is the order in the grid, and colours go by row, so an entry put in the
// middle moves and may recolour those after it. Entries that load a scene dereference
// GameController::Instance() when pressed, so the controller must exist by then.
constexpr ShowcaseEntry kEntries[] = {
    // Shop and economy
    {"ShopBox", "Shop", [] { ShopBox::Setup(ButtonShopType::Gift).Show(); }},
    {"InappBox", "Packs", [] { InappBox::Setup().Show(); }},
    {"HeartBox", "Hearts", [] { HeartBox::Setup().Show(); }},
    {"SuggetBox", "Booster", [] { SuggetBox::Setup(GiftType::TNT_Booster).Show(); }},
    {"BoosterPackBox", "Booster pack", [] { BoosterPackBox::Setup().Show(); }},

    // Around a level
    {"PopupPrepageGame", "Level intro", AnnounceLevel},
    {"Winbox", "Win", [] { Winbox::Setup().Show(); }},
    {"DialogueRate", "Rate", [] { DialogueRate::Setup(); }},
    {"LoseBox", "Lose", [] { LoseBox::Setup().Show(); }},
    {"BackHomeBox", "Give up", [] { BackHomeBox::Setup(TypeBackHOme::BackHome).Show(); }},

    // Rewards and messages
    {"RewardIAPBox", "Pack reward", ShowSamplePack},
    {"CongratulationBox", "Well done", [] { CongratulationBox::Setup().Show(); }},
    {"ConfirmBox", "Confirm", AskSampleQuestion},
    {"WaitingBox", "Waiting", [] { WaitingBox::Setup().ShowWaiting(kSampleWaitSeconds); }},

    // Services
    {"Backend", "Log in", LogInToBackend},
    {"PingPanel", "Ping", BuildPingOverlay},
    {"AppOpenAd", "App-open ad", ShowAppOpenAd},

    // Side modes
    {"TileBar", "Tile bar", [] { GameController::Instance()->LoadScene(kTileBarScene); }},
    {"TapThree", "Tap three", [] { GameController::Instance()->LoadScene(kTapThreeScene); }},
    {"ComboSystem", "Combo meter", [] { GameController::Instance()->LoadScene(kComboScene); }},

    // Scenes
    {"HomePages", "Home pages", ShowHomePages},
    {"HomeScene", "Home", [] { GameController::Instance()->LoadScene(SceneName::HOME_SCENE); }},
};

}  // namespace

// Meant to be called once: a second call would add another canvas and menu, and both would stay
// across scenes.
void BuildShowcase() { BuildShowcaseMenu(kEntries); }

}  // namespace kestrum
