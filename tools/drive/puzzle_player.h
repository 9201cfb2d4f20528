#pragma once

#include "drive/player.h"
#include "game/puzzle/level_data.h"
#include "game/puzzle/pieces.h"

namespace kestrum {

// Plays the puzzle by pointer alone. What can't be done throws std::runtime_error.

// Until the play scene stands with its level loaded and its fade over. Also from a fade that leads
// to it, and from the loading screen.
LevelData& AwaitLevel(Player& player);
LevelData& CurrentLevel();
// The piece of the current layer's first open goal.
Pieces& NextPiece();

// Scrolls the tray to the piece and pulls it a little way out. The pointer stays down.
void LiftPiece(Player& player, Pieces& piece);
// Where the pointer must be for the lifted piece to lie on its goal.
Vec2 PointerFor(const Pieces& piece);
// Carries the lifted piece to its goal and holds it there until it snaps. The pointer stays down.
void CarryToGoal(Player& player, Pieces& piece);
// Lifts, carries, lets go, and waits for the tray to settle.
void PlacePiece(Player& player, Pieces& piece);
void PlaceNextPiece(Player& player);

// Places every piece that is left, and waits until Next has grown to its full size.
void FinishLevel(Player& player);
// Taps Next, closes the advertisement if one shows, and waits for the level that follows.
LevelData& GoToNextLevel(Player& player);

}  // namespace kestrum
