/*
 * Runs the hint button: a press spends a hint and puts a pointing hand between a piece and its
 * goal, or offers a video when no hints are left. The button stays disabled from the press until
 * CHECK_HAND_BOOSTER removes the hand, and `currentHandHint` is set while the hand is shown. The
 * label follows the stored count through CHANGE_HINT_BOOSTER.
 */
#include "game/puzzle/booster_hint.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/framework/simple_pool.h"
#include "game/popups/popup_reward_base.h"
#include "game/presentation/money_effect_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/hand_hint.h"
#include "game/puzzle/level_data.h"
#include "game/puzzle/pieces.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

constexpr int kHintsPerVideo = 3;

// False once the picture is complete.
Ref<Goals> GoalToHint() {
  const Ref<Grass> grass = GamePlayController::Instance()->playerContain->levelData->currentGrass;
  return grass ? grass->GetGoals() : nullptr;
}

}  // namespace

void BoosterHint::Init() {
  wasUseHint_Booster = false;
  HandleUnlock();
}

void BoosterHint::HandleUnlock() {
  btnHint_Booster->onClick.Connect(this, &BoosterHint::HandleHint_Booster);
  // The event reports later changes only, so the label is filled in once here.
  ChangeText();
  const auto events = EventDispatcher::Instance();
  events->RegisterListener(EventID::CHECK_HAND_BOOSTER, this, &BoosterHint::ChangeCurrentHand);
  events->RegisterListener(EventID::CHANGE_HINT_BOOSTER, this, &BoosterHint::ChangeText);
}

void BoosterHint::HandleHint_Booster() {
  GameController::Instance()->musicManager->PlayClickSound();
  // The tutorial calls this directly, also while the tray is scrolling for an earlier press.
  if (currentHandHint || !btnHint_Booster->interactable) return;
  // This press spends nothing, and the reward does not start a hint: the player has to press
  // again.
  if (UseProfile::Hint_Booster() <= 0) return OfferVideo();
  // Checked before the spending, so a press on a complete picture costs no hint.
  if (!GoalToHint()) return;

  // The write posts CHANGE_HINT_BOOSTER, so ChangeText needs no call here.
  UseProfile::kHint_Booster.Add(-1);
  wasUseHint_Booster = true;
  btnHint_Booster->interactable = false;
  HandleHint();
}

void BoosterHint::HandleHint() {
  const Ref<Goals> goal = GoalToHint();
  if (!goal) return;
  // A coasting tray would carry the piece away from under the hand.
  GamePlayController::Instance()->playerContain->scrollView->StopMovement();
  if (goal->pieces->IsPieceVisible()) return ShowHand(*goal);
  // The goal is captured, so the hand goes to the goal whose piece was scrolled to, even if
  // GetGoals would by then pick another.
  goal->pieces->ScrollPieceIntoView(Bind(this, [this, goal] {
    // The player may have filled the goal during the scrolling. No hand appears then, and
    // ChangeCurrentHand does nothing without one, so the button has to be freed here. The hint
    // stays spent.
    if (goal->isComplete) {
      btnHint_Booster->interactable = true;
    } else {
      ShowHand(*goal);
    }
  }));
}

void BoosterHint::ShowHand(const Goals& goal) {
  currentHandHint = SimplePool2::Spawn<HandHint>(handTut);
  currentHandHint->GetNode().SetParent(*postCanvas, Keep::Local);
  currentHandHint->Init(goal.pieces->GetNode(), goal.GetNode());
}

void BoosterHint::ChangeCurrentHand() {
  // Without a hand the event changes nothing, so the button also stays disabled while the tray is
  // still scrolling.
  if (!currentHandHint) return;
  btnHint_Booster->interactable = true;
  SimplePool2::Despawn(currentHandHint->GetNode());
  // HandleHint_Booster refuses presses while this is set, and the pool may hand the despawned node
  // out again.
  currentHandHint = nullptr;
}

void BoosterHint::ChangeText() {
  const int hints = UseProfile::Hint_Booster();
  tvNum->text = std::to_string(hints);
  // The number and the video badge exclude each other: 3 hints show "3", while 0 shows only the
  // badge.
  objNum->SetActive(hints > 0);
  tvNum->GetNode().SetActive(hints > 0);
  objAds->SetActive(hints <= 0);
}

void BoosterHint::OfferVideo() {
  GameController::Instance()->admobAds->ShowVideoReward(
      Bind(this, GrantVideoReward), Bind(this, [this] { ShowNotice("No video at the moment!"); }),
      nullptr, ActionWatchVideo::Hint, std::to_string(UseProfile::CurrentLevel()));
}

void BoosterHint::GrantVideoReward() {
  // One constant feeds the count and the popup, so the number shown matches the number added.
  UseProfile::kHint_Booster.Add(kHintsPerVideo);
  PopupRewardBase::Setup().Show({{GiftType::Hint_Booster, kHintsPerVideo}});
}

void BoosterHint::ShowNotice(const std::string& text) const {
  GameController::Instance()->moneyEffectController->SpawnEffectText_FlyUp(
      btnHint_Booster->GetNode().Position(), text, kWhite, /*isSpawnItemPlayer=*/true);
}

void BoosterHint::HandleLock() {
  // Takes the place of HandleUnlock: the press leads to a notice, and neither event is listened
  // to.
  btnHint_Booster->onClick.Connect(this, &BoosterHint::HandleLockBtn);
}

void BoosterHint::HandleLockBtn() {
  GameController::Instance()->musicManager->PlayClickSound();
  // The level is only text here; nothing in this method compares it with the player's level.
  ShowNotice("Unlock at level 3");
}

}  // namespace kestrum
