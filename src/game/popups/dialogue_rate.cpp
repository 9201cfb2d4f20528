/*
 * Collects a star rating and then moves the player on. A star click stores the count and unlocks
 * the confirm button, and RateAction decides by that count. The close button and a rating of one
 * to four stars both end in CloseAction, which saves the level and the win streak before it loads
 * the play scene.
 */
#include "game/popups/dialogue_rate.h"

#include <algorithm>

#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/framework/scene_name.h"
#include "game/popups/make_once.h"
#include "game/presentation/money_effect_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

constexpr int kTopRating = 5;
constexpr int kLevelCap = 84;

}  // namespace

DialogueRate& DialogueRate::Setup() {
  if (MakeOnce(instance, PathPrefabs::RATE_GAME_BOX)) instance->Init();
  instance->Show();
  return *instance;
}

void DialogueRate::Init() {
  btnConfirm->onClick.Connect(this, &DialogueRate::RateAction);
  btnClose->onClick.Connect(this, &DialogueRate::CloseAction);
  // Off until the first star click. Init runs once per box, so a later showing does not lock it
  // again.
  btnConfirm->interactable = false;
}

void DialogueRate::ClickStar(int index) {
  ChooseStars(index);
  btnConfirm->interactable = true;
}

void DialogueRate::ChooseStars(int count) {
  countStar = count;
  // With a count of 3, images 0 to 2 get the full star and the rest the empty one.
  for (int i = 0; const Ref<Image> star : lstImgStar) {
    star->sprite = lstSprStar.at(i++ < count ? 1 : 0);
  }
}

void DialogueRate::RateAction() {
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  // InitState can set the count back to zero while the button stays enabled.
  if (countStar <= 0) return;
  if (countStar == kTopRating) return UseProfile::SetCanShowRate(false);
  const Vec3 place = Camera::Main()->ScreenToWorld(btnConfirm->GetNode().Position());
  hub->moneyEffectController->SpawnEffectText_FlyUp(place, "THANK FOR REVIEW", kWhite, true);
  CloseAction();
}

void DialogueRate::CloseAction() {
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  // The cap is applied before the step: level 83 becomes 84, and 84 stays 84.
  UseProfile::SetCurrentLevel(std::min(UseProfile::CurrentLevel(), kLevelCap - 1) + 1);
  UseProfile::SetWinStreak(UseProfile::WinStreak() + 1);
  hub->LoadScene(SceneName::GAME_PLAY);
  Close();
}

}  // namespace kestrum
