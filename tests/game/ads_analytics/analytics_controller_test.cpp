/*
 * Checks which events and user properties AnalyticsController sends, and what it does before the
 * service is ready. The component stands on a bare node without the whole game launched, and Sent
 * takes the recorded reports out of the transcript, so each check sees just what came since the
 * last one.
 */
#include "game/ads_analytics/analytics_controller.h"

#include "game/framework/sdks.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace kestrum {
namespace {

using testing::ElementsAre;

class AnalyticsControllerTest : public GameTest {
 protected:
  std::vector<std::string> Sent() { return TakeReports(transcript.analytics); }

  AnalyticsController& analytics = Node::Create("Analytics").Add<AnalyticsController>();
};

TEST_F(AnalyticsControllerTest, UntilReadyEventsAreDroppedOrWaitAndPropertiesPass) {
  analytics.StartLevel(1);
  analytics.LoadingComplete();
  AnalyticsController::LogBuyInapp("pack", "receipt");
  AnalyticsController::LogEventFirebase("first", {{"a", "b"}});
  AnalyticsController::LogEventFirebase("second", {});
  analytics.HandleFireEvent_Total_Reward_Count();
  // The property goes out at once, while the two LogEventFirebase calls wait. The level, loading
  // and purchase events are dropped.
  EXPECT_THAT(Sent(), ElementsAre("user_property Rewardshow_=1"));

  // Done twice to show that the waiting events are sent once and that the end of loading is
  // reported once.
  for (int i = 0; i < 2; ++i) {
    AnalyticsController::SetFirebaseInitialized(true);
    analytics.LoadingComplete();
  }
  EXPECT_THAT(Sent(), ElementsAre("first a=b", "second", "first_loading_complete"));
}

TEST_F(AnalyticsControllerTest, LevelsBelowTenGetAZero) {
  AnalyticsController::SetFirebaseInitialized(true);
  // The zero is put before any number below ten, a negative one too: -1 becomes "0-1".
  analytics.StartLevel(-1);
  analytics.StartLevel(10);
  analytics.LoseLevel(9);
  analytics.WinLevel(0);
  EXPECT_THAT(Sent(),
              ElementsAre("Start_level_0-1", "Start_level_10", "Lose_Level_09", "win_level_00"));
}

TEST_F(AnalyticsControllerTest, PausingResumingAndQuittingSetTheUserProperties) {
  UseProfile::SetCurrentLevel(4);
  for (const bool paused : {true, false}) {
    host.paused = paused;
    Step();
    // Pausing and resuming send the four properties each, and the quit in Restart sends them
    // again.
    EXPECT_EQ(Sent().size(), 4u);
  }
  Restart();
  EXPECT_THAT(Sent(), ElementsAre("user_property retent_type=0", "user_property days_played=1",
                                  "user_property retent_type=0", "user_property level=4"));
}

TEST_F(AnalyticsControllerTest, QuietEventsSwallowAFailureOfTheService) {
  struct Broken : Analytics {
    // Both ways into the service throw, so any call that reaches it would fail the test unless the
    // controller catches the exception.
    void LogEvent(const std::string&, const EventParameters&) override { Fail(); }
    void SetUserProperty(const std::string&, const std::string&) override { Fail(); }
    static void Fail() { throw std::runtime_error("broken"); }
  };
  Sdks::Provider<Analytics>() = std::make_unique<Broken>();
  AnalyticsController::SetFirebaseInitialized(true);
  EXPECT_NO_THROW(analytics.LogInterShow());
  EXPECT_NO_THROW(analytics.LogRequestVideoReward("Hint"));
  EXPECT_NO_THROW(AnalyticsController::SetUserProperties());
}

}  // namespace
}  // namespace kestrum
