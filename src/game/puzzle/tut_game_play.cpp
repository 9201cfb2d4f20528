/*
 * Runs the tutorial step of level 1: StartTut hides the home button, and half a second later
 * SpawnHand triggers the hint. On other levels the step does nothing.
 */
#include "game/puzzle/tut_game_play.h"

#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/booster_hint.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

constexpr float kHintDelay = 0.5f;

}  // namespace

void TutGamePlay_Step_1::StartTut() {
  if (UseProfile::LevelEggChest() != 1) return;
  btnHome->GetNode().SetActive(false);
  StartRoutine(SpawnHand());
}

Routine TutGamePlay_Step_1::SpawnHand() {
  co_await Seconds(kHintDelay);
  GamePlayController::Instance()->playerContain->boosterHint->HandleHint_Booster();
}

bool TutGamePlay_Step_1::IsCanEndTut() {
  if (currentHand) {
    // Ended first, so that no tween goes on moving a destroyed node.
    Tween::KillAll(currentHand);
    currentHand->Destroy();
  }
  return true;
}

}  // namespace kestrum
