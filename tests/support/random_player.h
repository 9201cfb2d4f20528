#pragma once

#include <cstdint>
#include <random>

#include "drive/player.h"
#include "engine/host/virtual_host.h"

namespace kestrum {

// A restless player: taps whatever answers and whatever doesn't, drags the tray both ways and its
// pieces out onto the picture, presses every key the game reads, goes off and on line and into the
// background, and opens the developer menu's entries where it shows. The same seed gives the same
// actions. An action runs one frame at least, holds nothing of the game across frames and throws
// nothing of its own, so it may come at any moment, also while a scene ends under it.
class RandomPlayer {
 public:
  RandomPlayer(Player& player, VirtualHost& host, uint32_t seed)
      : player(player), host(host), random(seed) {}

  void Act();

 private:
  bool Chance(double probability);
  float Between(float low, float high);
  Vec2 AnyPoint();

  void TapAnyButton();
  void TapAnywhere();
  void DragTray();
  void DragPiece();
  // One of the unlocked levels on the home screen.
  void ChooseLevel();
  void PressAnyKey();
  void ToggleOnline();
  void OpenDeveloperEntry();
  void Wait();
  // To the background and back.
  void GoAway();

  Player& player;
  VirtualHost& host;
  std::mt19937 random;
};

}  // namespace kestrum
