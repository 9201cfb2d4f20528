#include "game/online_config/game_services.h"

#include "engine/host/application.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/sdks.h"
#include "game/online_config/remote_config_controller.h"
#include "support/game_test.h"
#include "support/http_server.h"

namespace kestrum {
namespace {

using testing::ElementsAre;

class GameServicesTest : public GameTest {
 protected:
  void Start() {
    GameServices::InternetSubject->Subscribe(Application::Current(),
                                             [this](bool online) { changes.push_back(online); });
    GameServices::FetchFirebaseSubject->Subscribe(Application::Current(),
                                                  [this](bool result) { finished = result; });
    GameServices::Instance().Init();
  }

  std::vector<bool> changes;
  bool finished = false;
};

TEST_F(GameServicesTest, WaitsForTheNetworkWhileGameTimeStandsStill) {
  host.online = false;
  Start();
  Step(58);
  Time::SetScale(0);
  Step(10);
  EXPECT_FALSE(AnalyticsController::FirebaseInitialized());
  host.online = true;
  EXPECT_TRUE(AwaitOutside([&] { return finished; }));
  EXPECT_TRUE(AnalyticsController::FirebaseInitialized());
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(GameServicesTest, ADeadServerStillLeavesAnalyticsReady) {
  Settings::Current().remoteConfig = HttpServer().Address("/config?token=secret");
  Start();
  EXPECT_TRUE(AwaitOutside([&] { return finished; }));
  EXPECT_TRUE(AnalyticsController::FirebaseInitialized());
  EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Fetch failed for unknown reason"));
  EXPECT_THAT(Logged(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(GameServicesTest, TheCheckRunsOnceASecondAfterTheStartAndAFailureEndsIt) {
  struct Unavailable : CloudConfig {
    Stream<DependencyStatus> CheckAndFixDependencies() override {
      ++checks;
      return Stream<DependencyStatus>::Just(DependencyStatus::UnavailableOther);
    }
    void Fetch(std::chrono::seconds, TaskHandler) override { ADD_FAILURE(); }
    void FetchAndActivate(TaskHandler) override {}
    void Activate() override {}
    FetchInfo Info() const override { return {}; }
    std::vector<std::string> Keys() const override { return {}; }
    std::string Value(const std::string&) const override { return {}; }

    int checks = 0;
  };
  auto unavailable = std::make_unique<Unavailable>();
  const Unavailable& cloud = *unavailable;
  Sdks::Provider<CloudConfig>() = std::move(unavailable);
  Start();
  Step(0.9);
  EXPECT_EQ(cloud.checks, 0);
  Step(0.2);
  EXPECT_EQ(cloud.checks, 1);
  Step(70);
  EXPECT_EQ(cloud.checks, 1);
  EXPECT_THAT(Logged(),
              ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_FALSE(AnalyticsController::FirebaseInitialized() || finished);
}

TEST_F(GameServicesTest, AFetchThatOutlastsTheMinuteIsStillApplied) {
  struct Slow : CloudConfig {
    Stream<DependencyStatus> CheckAndFixDependencies() override {
      return Stream<DependencyStatus>::Just(DependencyStatus::Available);
    }
    void Fetch(std::chrono::seconds, TaskHandler done) override { waiting.push_back(done); }
    void FetchAndActivate(TaskHandler done) override { done(TaskOutcome::Completed); }
    void Activate() override {}
    FetchInfo Info() const override { return {.lastFetchStatus = FetchStatus::Success}; }
    std::vector<std::string> Keys() const override { return {"delay_show_initi_ads"}; }
    std::string Value(const std::string&) const override { return "45"; }

    std::vector<TaskHandler> waiting;
  };
  auto slow = std::make_unique<Slow>();
  const Slow& cloud = *slow;
  Sdks::Provider<CloudConfig>() = std::move(slow);
  host.online = false;
  Start();
  Step(55);
  host.online = true;
  Step(2);
  ASSERT_EQ(cloud.waiting.size(), 2u);

  Step(5);
  for (const auto& done : cloud.waiting) done(TaskOutcome::Completed);
  Step();
  EXPECT_EQ(RemoteConfigController::GetFloatConfig("delay_show_initi_ads", 90), 45);
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace kestrum
