/*
 * Plays the puzzle itself: waits for a level, carries pieces from the tray to their goals and
 * moves on to the next level. Placing a piece goes through lifting, carrying, letting go and a
 * pause, in that order. The level and its current layer are looked up afresh through the play
 * controller for each piece, because placements change them.
 */
#include "drive/puzzle_player.h"

#include "engine/ui/button.h"
#include "engine/ui/scene_fade.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

constexpr Vec2 kLiftPull{0, 30};
constexpr int kCarryFrames = 6;
// For half a second after a placement the tray may forget a press.
constexpr double kSettleSeconds = 0.55;
constexpr double kLongestAd = 60;

Ref<LevelData> LoadedLevel() {
  const auto play = GamePlayController::Instance();
  return play ? play->playerContain->levelData : nullptr;
}

}  // namespace

LevelData& AwaitLevel(Player& player) {
  player.StepUntil([] { return LoadedLevel() && !SceneFade::IsFading(); });
  return CurrentLevel();
}

LevelData& CurrentLevel() {
  if (const Ref<LevelData> level = LoadedLevel()) return *level;
  throw std::runtime_error("no level is loaded; call AwaitLevel first");
}

Pieces& NextPiece() {
  const Ref<Grass> layer = CurrentLevel().currentGrass;
  if (!layer) throw std::runtime_error("the picture is complete");
  return *layer->GetGoals()->pieces;
}

// The tray may have the piece out of view, so it is scrolled in before its center is measured. A
// short upward pull then takes it out. A piece that is already done counts as lifted too.
void LiftPiece(Player& player, Pieces& piece) {
  player.ScrollTo(piece.GetNode());
  const Vec2 start = Player::CenterOf(piece.GetNode());
  player.Down(start);
  player.MoveTo(start + kLiftPull);
  if (!piece.isDragging && !piece.isDone) {
    throw std::runtime_error(piece.GetNode().Path() + " did not leave the tray");
  }
}

// A carried piece hangs at kPointerOffset from the pointer, so the pointer has to stop that much
// short of the goal.
Vec2 PointerFor(const Pieces& piece) {
  return Player::CenterOf(piece.goals->GetNode()) - Pieces::kPointerOffset;
}

void CarryToGoal(Player& player, Pieces& piece) {
  player.MoveTo(PointerFor(piece), kCarryFrames);
  // The piece settles while the pointer is still down; letting go is left to the caller.
  player.StepUntil([&] { return piece.isDone; });
}

void PlacePiece(Player& player, Pieces& piece) {
  LiftPiece(player, piece);
  CarryToGoal(player, piece);
  player.Up();
  player.Step(kSettleSeconds);
}

void PlaceNextPiece(Player& player) { PlacePiece(player, NextPiece()); }

void FinishLevel(Player& player) {
  while (CurrentLevel().currentGrass) PlaceNextPiece(player);
  const Node& next = GamePlayController::Instance()->gameScene->nextBtn->GetNode();
  // The button is active before it has grown to full size, so its scale is awaited as well.
  player.StepUntil([&] { return next.IsActive() && next.Scale().x == 1; });
}

LevelData& GoToNextLevel(Player& player) {
  // This reference turns null once the old level is destroyed. Without waiting for that,
  // AwaitLevel could return the finished level again.
  const Ref<LevelData> finished = CurrentLevel();
  player.Tap("nextBtn");
  player.StepUntil(
      [&] {
        // An ad may come up between the levels and would hold up the change, so it is closed
        // whenever its button shows.
        if (Player::IsShown("AdClose")) player.Tap("AdClose");
        return !finished;
      },
      kLongestAd);
  return AwaitLevel(player);
}

}  // namespace kestrum
