#pragma once

#include "game/framework/singleton.h"
#include "game/puzzle/state_game.h"

namespace kestrum {

class GameScene;
class PlayerContain;
class TutorialFunController;

// The play scene's hub. One load of the scene plays one level, UseProfile::LevelEggChest, so the
// hub must not be kept across scenes.
class GamePlayController final : public Singleton<GamePlayController> {
 public:
  // Starts loading the level; the HUD and the tutorial are set up once it has arrived.
  void Init();

  // For the popups; the puzzle itself neither reads nor writes it.
  StateGame stateGame = StateGame::Loading;
  Ref<PlayerContain> playerContain;
  Ref<GameScene> gameScene;
  Ref<TutorialFunController> tutorial_Level_1;

 private:
  void OnAwake() override { Init(); }
  void Update() override;

  void OnLevelLoaded();
  // For developers: like Next, but with no advertisement and no last level.
  static void SkipLevel();
};

}  // namespace kestrum
