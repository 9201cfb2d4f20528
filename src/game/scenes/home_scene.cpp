/*
 * Opens the settings box from the home screen's button and maps each tab to its page number.
 */
#include "game/scenes/home_scene.h"

#include "game/framework/game_controller.h"
#include "game/popups/setting_box.h"
#include "game/presentation/music_manager_game_base.h"

namespace kestrum {

void HomeScene::Init() {
  btnSetting->onClick.Connect(this, [this] {
    GameController::Instance()->musicManager->PlayClickSound();
    OnSettingClick();
  });
}

void HomeScene::OnSettingClick() { SettingBox::Setup(true).Show(); }

// Spelled out because the enum's order differs from the page order: HomeButton is declared first
// but is page 1.
int HomeScene::NumberPage(ButtonType buttonType) {
  switch (buttonType) {
    case ButtonType::ShopButton: return 0;
    case ButtonType::HomeButton: return 1;
    case ButtonType::RankButton: return 2;
  }
  return 0;
}

}  // namespace kestrum
