/*
 * Keeps the loading screen alive until the next scene. Init resets the bar and starts two routines
 * side by side: one waits and then loads a scene, the other animates the caption.
 */
#include "game/scenes/start_loading.h"

#include "engine/scene/scenes.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

constexpr Seconds kStay{2};
constexpr Seconds kStayBeforeAsyncLoad{1};
constexpr Seconds kDotInterval{1};
constexpr const char* kTexts[] = {"LOADING .", "LOADING ..", "LOADING ..."};
// A load stands here until its scene takes over.
constexpr float kFullProgress = 0.9f;

}  // namespace

void StartLoading::Init() {
  wasCoolDown = true;
  progressBar->fillAmount = 0;
  countSecond = 0;
  coroutineLoad = StartRoutine(LoadAdsToChangeScene());
  StartRoutine(LoadingText());
}

Routine StartLoading::LoadAdsToChangeScene() {
  co_await kStay;
  // Level 1 goes straight into play, any other level to the home scene. The node's name carries
  // the choice to LoadScene.
  GetNode().SetName(UseProfile::CurrentLevel() == 1 ? SceneName::GAME_PLAY : SceneName::HOME_SCENE);
  GameController::Instance()->LoadScene(GetNode().Name());
}

Routine StartLoading::LoadingText() {
  for (;;) {
    for (const char* text : kTexts) {
      txtLoading->text = text;
      // This wait hands control back; without it the endless loop would never return.
      co_await kDotInterval;
    }
  }
}

Routine StartLoading::ChangeScene() {
  co_await kStayBeforeAsyncLoad;
  progressBar->fillAmount = 0;
  const auto load = Scenes::LoadAsync(SceneName::HOME_SCENE);
  while (!load->isDone) {
    // A progress of 0.45 fills half the bar, and anything from 0.9 up fills it whole.
    progressBar->fillAmount = Clamp01(load->progress / kFullProgress);
    co_await NextFrame{};
  }
}

}  // namespace kestrum
