#include "game/framework/game_controller.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;

using HeartsScenario = GameTest;

TEST_F(HeartsScenario, HeartsRefillAcrossRelaunchesAndNoTimeCountsTwice) {
  const auto hearts = [] { return GameController::Instance()->heartGame; };
  Launch();
  for (int i = 0; i < 4; ++i) hearts()->HandleCoolDown();

  host.Skip(25min);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 3);

  host.Skip(29s);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 3);
  Step(1.1);
  EXPECT_EQ(UseProfile::Heart(), 4);

  host.Skip(24h);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 5);
  EXPECT_FALSE(hearts()->wasCoolDown);
}

}  // namespace

}  // namespace kestrum
