/*
 * Shows a level as open or locked and leads into it. Both ways in store idLevel in the profile
 * before they load the play scene, because PlayerContain reads the number of the level to load
 * from there.
 */
#include "game/scenes/button_level.h"

#include "engine/scene/scenes.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {

void ButtonLevel::Init(bool unlocked) {
  wasComplete = unlocked;
  blind->SetActive(!unlocked);
  bgThumb->sprite = unlocked ? spriteOn : spriteOff;
  if (unlocked) {
    thumbComplete->SetActive(true);
    thumbNotReady->SetActive(false);
  } else {
    thumbNotReady->SetActive(true);
    thumbComplete->SetActive(false);
  }
  btnClick->onClick.Connect(this, &ButtonLevel::HandleButtonOnClick);
}

void ButtonLevel::HandleButtonOnClick() {
  // The click is connected for locked levels too, so the lock takes effect here.
  if (!wasComplete) return;
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  UseProfile::SetLevelEggChest(idLevel);
  hub->LoadScene(SceneName::GAME_PLAY);
}

Routine ButtonLevel::ChangeScene() {
  UseProfile::SetLevelEggChest(idLevel);
  const auto load = Scenes::LoadAsync(SceneName::GAME_PLAY);
  while (!load->isDone) co_await NextFrame{};
}

}  // namespace kestrum
