/*
 * Watches whether the device is online and brings up the cloud services when it is. Init builds
 * one polled stream with two uses: one passes changes on to InternetSubject, the other runs the
 * dependency check, StartCloud and the fetch in that order, then resolves FetchFirebaseSubject.
 * Both subscriptions belong to the current application run.
 */
#include "game/online_config/game_services.h"

#include "engine/assets/resources.h"
#include "engine/host/application.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/framework/sdks.h"
#include "game/online_config/remote_config_controller.h"

namespace kestrum {
namespace {

constexpr double kPollSeconds = 1;
constexpr double kGiveUpSeconds = 60;

}  // namespace

void GameServices::Init() {
  const Owner run = Application::Current();
  const auto reachability = RealInterval(kPollSeconds).Map([](Pulse) { return IntenetAvaiable(); });

  // Polls of true, true, false publish true and then false.
  reachability.Distinct().Subscribe(run, [](bool isOnline) { InternetSubject->Next(isOnline); });

  // Nothing resolves FetchFirebaseSubject when a step fails or the time runs out, so code that
  // waits for it needs a way to go on without it.
  reachability.Filter([](bool isOnline) { return isOnline; })
      .Then([this](bool) { return CheckAndFixDependenciesAsync(); })
      .Then([this](bool isAvailable) { return StartCloud(isAvailable); })
      .Timeout(kGiveUpSeconds)
      .Subscribe(
          run, [](Pulse) { FetchFirebaseSubject->Resolve(true); }, IgnoreFailure);
}

bool GameServices::IntenetAvaiable() { return Host::Current().IsOnline(); }

Stream<bool> GameServices::CheckAndFixDependenciesAsync() {
  return Sdks::Cloud().CheckAndFixDependencies().Map([this](DependencyStatus status) {
    // Kept because the next step gets just a bool, and StartCloud names the status in its error.
    dependencyStatus = status;
    return status == DependencyStatus::Available;
  });
}

Stream<Pulse> GameServices::StartCloud(bool isAvailable) {
  if (!isAvailable) {
    const std::string problem =
        "Could not resolve all Firebase dependencies: " + EnumName(dependencyStatus);
    Log::Write(LogLevel::Error, problem);
    throw std::runtime_error(problem);
  }
  // The first call in a run also starts a fetch of its own with a short cache. The stream returned
  // below follows the second fetch, not that one.
  InitializeFirebase();
  return RemoteConfigController::FetchData();
}

void GameServices::InitializeFirebase() {
  RemoteConfigController::RemoteConfigFirebaseInit();
  AnalyticsController::SetFirebaseInitialized(true);
}

SpritePtr GameServices::DefaultAvatar() {
  // A load that gives null is tried again at the next call.
  if (!*_defaultAvatar) *_defaultAvatar = Resources::Load<Sprite>("avatar");
  return *_defaultAvatar;
}

SpritePtr GameServices::DefaultFlag() { return Resources::Load<Sprite>("flag"); }

}  // namespace kestrum
