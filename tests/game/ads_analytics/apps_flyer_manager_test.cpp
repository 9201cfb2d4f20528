/*
 * Checks that a single AppsFlyerManager exists once the home scene is up, and that it survives
 * another scene load and still sends its events.
 */
#include "game/ads_analytics/apps_flyer_manager.h"

#include "engine/scene/scenes.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace kestrum {
namespace {

int CountOfManagers() {
  int count = 0;
  // Looks at root nodes alone; a manager below another node would not be counted.
  for (const Node& root : Scenes::Roots()) count += root.Get<AppsFlyerManager>() ? 1 : 0;
  return count;
}

class AppsFlyerManagerTest : public GameTest {};

TEST_F(AppsFlyerManagerTest, TheFirstEventMakesTheOneManagerThatLaterScenesUse) {
  UseProfile::SetCurrentLevel(2);
  Launch();
  AwaitScene("HomeScene");
  const Ref<AppsFlyerManager> first = AppsFlyerManager::Instance();
  EXPECT_EQ(CountOfManagers(), 1);

  Scenes::Load("HomeScene");
  AwaitScene("HomeScene");
  AppsFlyerManager::Instance()->LogLevelAchieved(12);
  // The same object, not merely another one in its place.
  EXPECT_EQ(AppsFlyerManager::Instance(), first);
  EXPECT_EQ(CountOfManagers(), 1);
  EXPECT_THAT(TakeReports(transcript.attribution), testing::Contains("af_level_achieved level=12"));
}

}  // namespace
}  // namespace kestrum
