/*
 * Starts the play scene in two stages. Init asks for the level and reports its start, and
 * OnLevelLoaded then hands the level data to the HUD before it starts the tutorial.
 */
#include "game/puzzle/game_play_controller.h"

#include "engine/host/input.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/profile/unlocked_levels.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/level_data.h"
#include "game/puzzle/player_contain.h"
#include "game/puzzle/tutorial.h"

namespace kestrum {

void GamePlayController::Init() {
  // The HUD is set up from levelData, so that work waits in the callback.
  playerContain->Init(Bind(this, [this] { OnLevelLoaded(); }));
  UseProfile::SetFirstLoading(true);
  AnalyticsController::OfHub().StartLevel(UseProfile::LevelEggChest());
}

void GamePlayController::Update() {
  if (Input::KeyDown(Key::V)) SkipLevel();
}

void GamePlayController::OnLevelLoaded() {
  gameScene->Init(*playerContain->levelData);
  tutorial_Level_1->Init();
  tutorial_Level_1->StartTut();
}

void GamePlayController::SkipLevel() {
  const std::string unlocked = UseProfile::ListSave();
  Log::Error("{}", unlocked.empty() ? "Null" : unlocked);
  // The reloaded scene plays whatever level is stored, so the new number must be in place before
  // LoadScene.
  UseProfile::SetLevelEggChest(UnlockedLevels::UnlockNext());
  GameController::Instance()->LoadScene(SceneName::GAME_PLAY);
}

}  // namespace kestrum
