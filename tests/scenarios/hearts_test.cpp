/*
 * Checks how lost hearts come back while the game is closed and while it runs. Each scenario
 * spends four hearts, skips host time, launches again and compares the stored count, or the one
 * drawn in the heart box, with the time that has passed.
 */
#include <charconv>

#include "game/framework/game_controller.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;

class HeartsScenario : public ShowcaseTest {
 protected:
  static Ref<HeartGame> Hearts() { return GameController::Instance()->heartGame; }

  // The popup's countdown, "00:SS", in seconds.
  static int SecondsShown() {
    const std::string text = TextOf("txtTime");
    // Stays -1 for a text such as "FULL", so that it can't pass for zero seconds; "00:07" gives 7.
    int seconds = -1;
    if (text.starts_with("00:"))
      std::from_chars(text.data() + 3, text.data() + text.size(), seconds);
    return seconds;
  }
};

TEST_F(HeartsScenario, HeartsRefillAcrossRelaunchesAndNoTimeCountsTwice) {
  Launch();
  for (int i = 0; i < 4; ++i) Hearts()->HandleCoolDown();

  host.Skip(25min);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 3);

  // These 29 s and the 1.1 s stepped below make 30.1 s, so the fourth heart comes on time only if
  // the relaunch keeps the seconds already waited.
  host.Skip(29s);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 3);
  Step(1.1);
  EXPECT_EQ(UseProfile::Heart(), 4);

  host.Skip(24h);
  Relaunch();
  EXPECT_EQ(UseProfile::Heart(), 5);
  EXPECT_FALSE(Hearts()->wasCoolDown);
}

TEST_F(HeartsScenario, AfterARefillAtLaunchTheNextHeartTakesAWholeCountdown) {
  LaunchInto(SceneName::HOME_SCENE);
  for (int i = 0; i < 4; ++i) Hearts()->HandleCoolDown();

  host.Skip(25min);
  Restart();
  LaunchInto(SceneName::HOME_SCENE);
  Open("HeartBox");
  EXPECT_EQ(FullHearts(), 3);
  const int shown = SecondsShown();
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 30);

  Step(shown - 1);
  EXPECT_EQ(FullHearts(), 3);
  StepUntil([] { return UseProfile::Heart() == 4; }, 2.5);
  Step();
  // The box redraws its hearts only when it is set up or sells one; its countdown starts afresh.
  EXPECT_EQ(FullHearts(), 3);
  EXPECT_EQ(SecondsShown(), 29);
}

}  // namespace

}  // namespace kestrum
