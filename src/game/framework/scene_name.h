/*
 * Holds three scene names as text constants known at compile time.
 */
#pragma once

namespace kestrum {

struct SceneName {
  static constexpr auto LOADING_SCENE = "LoadingScene";
  static constexpr auto HOME_SCENE = "HomeScene";
  static constexpr auto GAME_PLAY = "GamePlay";
};

}  // namespace kestrum
