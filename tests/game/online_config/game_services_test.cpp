#include "game/online_config/game_services.h"

#include "engine/host/application.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/sdks.h"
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

TEST_F(GameServicesTest, AFailedDependencyCheckEndsTheStart) {
  struct Unavailable : CloudConfig {
    Stream<DependencyStatus> CheckAndFixDependencies() override {
      return Stream<DependencyStatus>::Just(DependencyStatus::UnavailableOther);
    }
    void Fetch(std::chrono::seconds, TaskHandler) override { ADD_FAILURE(); }
    void FetchAndActivate(TaskHandler) override {}
    void Activate() override {}
    FetchInfo Info() const override { return {}; }
    std::vector<std::string> Keys() const override { return {}; }
    std::string Value(const std::string&) const override { return {}; }
  };
  Sdks::Provider<CloudConfig>() = std::make_unique<Unavailable>();
  Start();
  Step(70);
  EXPECT_THAT(Logged(),
              ElementsAre("Could not resolve all Firebase dependencies: UnavailableOther"));
  EXPECT_FALSE(AnalyticsController::FirebaseInitialized() || finished);
}

}  // namespace
}  // namespace kestrum
