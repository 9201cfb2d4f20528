/*
 * Builds a level's tray of pieces and takes its layers from first to last. Init spawns one piece
 * for each goal, and HandleOff completes the setup at the end of the frame. From then on every
 * placed piece arrives at HandleFillIndex, which drops it and its goal from the two lists, opens
 * the next layer when one is complete and starts the win after the last. FillIdGoats stands apart
 * from play: it writes the goal lists and ids that Init and SpawnPiece read.
 */
#include "game/puzzle/level_data.h"

#include <algorithm>

#include "engine/skeleton/skeleton_component.h"
#include "game/framework/simple_pool.h"
#include "game/framework/wexl.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/bar_percent.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/pieces.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

constexpr float kNextButtonDelay = 1;
constexpr Color kGhost{1, 1, 1, 80.0f / 255};

}  // namespace

void LevelData::Init(PlayerContain& paramContain) {
  playerContain = paramContain;
  FixSpineMaterial();
  for (const Ref<Grass> grass : lsGrass) {
    for (const Ref<Goals> goal : grass->lsGoals) SpawnPiece(*goal);
  }
  // Level 1 keeps the order of its layers and goals. The shuffle has to come before the loop
  // below, which turns the list's order into firstIndex.
  if (UseProfile::LevelEggChest() != 1) Wexl::Shuffle(pieces);
  for (int index = 0; const Ref<Pieces> piece : pieces) {
    piece->GetNode().SetParent(*playerContain->postScroll, Keep::Local);
    piece->firstIndex = index++;
  }
  StartRoutine(HandleOff());
}

void LevelData::SpawnPiece(Goals& goal) {
  // Goal and piece are linked both ways: HandleFillIndex finds the goal through the piece.
  auto& piece = SimplePool2::Spawn<Pieces>(playerContain->pieces);
  piece.ShowPicture(goal.target);
  piece.controller = playerContain->hScrollController;
  piece.goals = goal;
  piece.id = goal.id;
  goal.pieces = piece;
  lsDataGoalsPost.emplace_back(goal);
  pieces.emplace_back(piece);
}

Routine LevelData::HandleOff() {
  co_await EndOfFrame();
  playerContain->hScrollController->TakeOverFromLayout();
  // ReturnScroll shrinks a dropped piece back to this size, so it is read only after the picture
  // has been fitted and the tray has taken over from its layout.
  for (const Ref<Pieces> piece : pieces) piece->startSize = piece->thumnail->GetNode().Size();
  if (!isPlus) {
    for (const Ref<Goals> goal : lsDataGoalsPost) goal->thumnails->color = kClear;
  }
  currentGrass = GetGrass();
  OpenCurrentGrass();
}

Ref<Grass> LevelData::GetGrass() const {
  // List order is play order, so the first open layer is the next one. Null means that all are
  // done, which HandleFillIndex takes as the win.
  const auto open = std::ranges::find(lsGrass, false, &Grass::isDone);
  return open == lsGrass.end() ? nullptr : *open;
}

void LevelData::OpenCurrentGrass() {
  currentGrass->GetNode().SetActive(true);
  if (!isPlus) currentGrass->HandleFadeIn();
  const auto goalCount = static_cast<int>(currentGrass->lsGoals.size());
  GamePlayController::Instance()->gameScene->barPercent->HandleChangeBar(goalCount);
}

void LevelData::HandleFillIndex(Pieces& param) {
  param.isDone = true;
  param.goals->isComplete = true;
  std::erase(lsDataGoalsPost, param.goals);
  std::erase(pieces, &param);
  // Comes after the erase, because firstIndex is a place in the shortened list: when the middle
  // one of three pieces is placed, the last belongs at 1 instead of 2.
  playerContain->hScrollController->Reindex();
  if (!currentGrass->HandleCheckDone()) return;

  // The completed layer must have isDone set by now, or GetGrass would return it again.
  currentGrass = GetGrass();
  if (currentGrass) {
    Log::Error("GetGrass");
    OpenCurrentGrass();
  } else {
    StartRoutine(HandleWin());
    Log::Error("Win");
  }
}

Routine LevelData::HandleWin() {
  const auto hud = GamePlayController::Instance()->gameScene;
  co_await StartRoutine(hud->WaitFadeCanvas());
  if (!isPlus) ShowAnimatedPicture();
  co_await Seconds(kNextButtonDelay);
  hud->HandleShowButton();
}

void LevelData::ShowAnimatedPicture() {
  // Without an animated picture the layers and the backdrop stay, so the assembled picture remains
  // on show.
  if (!anim) return;
  for (const Ref<Grass> grass : lsGrass) grass->GetNode().SetActive(false);
  if (backdrop) backdrop->SetActive(false);
  anim->GetNode().SetActive(true);
}

void LevelData::FillIdGoats() {
  // Ids run on across layers: with layers of three and two goals they are 0 to 2 and 3 to 4. Each
  // list is cleared first, so a second run does not add its goals twice.
  int number = 0;
  for (const Ref<Grass> grass : lsGrass) {
    grass->lsGoals.clear();
    for (Node& child : grass->GetNode().Children()) {
      auto& goal = Require<Goals>(child);
      goal.id = number++;
      goal.thumnails = Require<Image>(child);
      goal.thumnails->color = kGhost;
      goal.grass = grass;
      child.SetName(fmt::format("Goat_{}", goal.id));
      grass->lsGoals.emplace_back(goal);
    }
  }
  ChangeSouce();
}

void LevelData::ChangeSouce() {
  for (const Ref<Grass> grass : lsGrass) {
    for (const Ref<Goals> goal : grass->lsGoals) goal->SetTarget();
  }
}

}  // namespace kestrum
