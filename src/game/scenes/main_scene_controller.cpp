/*
 * Fills the page from the stored current level and sets its buttons up.
 */
#include "game/scenes/main_scene_controller.h"

#include "game/profile/random_watch_video.h"
#include "game/profile/use_profile.h"

namespace kestrum {

void MainSceneController::Init() {
  tvLevel->text = std::to_string(UseProfile::CurrentLevel());
  // Reads tvLevel, which must be written first: level 5 gives "Level 5".
  tvLevelBtn->text = "Level " + tvLevel->text;
  btnHome->onClick.Connect(this, &MainSceneController::OnClickPlay);
  btnReward->Init();
}

}  // namespace kestrum
