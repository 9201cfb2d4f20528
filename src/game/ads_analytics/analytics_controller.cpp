/*
 * Turns game and ad events into Firebase events and user properties. Events end in Send, which
 * drops them until initialisation has been reported; LogEventFirebase alone queues them instead,
 * and SetFirebaseInitialized sends the queue. User properties go out without that check. The flag
 * and the queue live outside the controller object.
 */
#include "game/ads_analytics/analytics_controller.h"

#include <utility>

#include "engine/host/application.h"
#include "game/framework/game_controller.h"
#include "game/framework/sdks.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

using std::to_string;

AppLocal<bool> m_firebaseInitialized;
// Sends waiting for initialisation, in the order they were logged.
AppLocal<std::vector<Action>> onFinishFirebaseInit;

// For calls whose failure must not reach the game.
template <class Call>
void Quietly(Call call) {
  // Swallows what derives from std::exception; the first throw ends the rest of the call.
  try {
    call();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
  }
}

void Send(const std::string& name, const EventParameters& parameters = {}) {
  if (*m_firebaseInitialized) Sdks::Analytics().LogEvent(name, parameters);
}

void SendQuietly(const std::string& name, const EventParameters& parameters = {}) {
  Quietly([&] { Send(name, parameters); });
}

void SetProperty(const std::string& name, int value) {
  Sdks::Analytics().SetUserProperty(name, to_string(value));
}

std::string Numbered(std::string_view prefix, int level) {
  // Pads to two digits, so level 7 gives Start_level_07, 12 gives Start_level_12 and 123 stays as
  // it is.
  constexpr int kTwoDigits = 10;
  return fmt::format("{}{}{}", prefix, level < kTwoDigits ? "0" : "", level);
}

EventParameters WatchParameters(const std::string& action, bool hasAds, bool hasInternet,
                                const std::string& level) {
  const auto text = [](bool value) { return value ? "True" : "False"; };
  return {{"actionWatch", action},
          {"has_ads", text(hasAds)},
          {"has_internet", text(hasInternet)},
          {"level", level}};
}

}  // namespace

AnalyticsController& AnalyticsController::OfHub() {
  // Needs the GameController and its AnalyticsController to exist already.
  return *GameController::Instance()->AnalyticsController;
}

void AnalyticsController::Created() {
  // The argument is ignored, so the properties are refreshed both on pause and on return.
  Application::Current().pauseChanged.Connect(this, [](bool) { SetUserProperties(); });
  Application::Current().quitting.Connect(this, SetUserProperties);
}

bool AnalyticsController::FirebaseInitialized() { return *m_firebaseInitialized; }

void AnalyticsController::SetFirebaseInitialized(bool value) {
  *m_firebaseInitialized = value;
  // A false value keeps the queue for a later success.
  if (!value) return;
  // The queue is emptied before its sends run, so an event queued by one of them cannot disturb
  // the loop. The flag is already up, so they pass the check in Send.
  for (const Action& send : std::exchange(*onFinishFirebaseInit, {})) send();
}

void AnalyticsController::LogEventFirebase(const std::string& eventName,
                                           const EventParameters& parameters) {
  if (FirebaseInitialized()) return Send(eventName, parameters);
  // Captures by value, so the name and parameters outlive the caller's. Send checks the flag again
  // when the queue runs.
  onFinishFirebaseInit->emplace_back([=] { Send(eventName, parameters); });
}

void AnalyticsController::SetUserProperties() {
  // One failing read or call skips the properties after it, and the game goes on.
  Quietly([] {
    SetProperty("retent_type", UseProfile::RetentionD());
    SetProperty("days_played", UseProfile::DaysPlayed());
    SetProperty("retent_type", UseProfile::PayingType());
    SetProperty("level", UseProfile::CurrentLevel());
  });
}

void AnalyticsController::StartLevel(int param) { Send(Numbered("Start_level_", param)); }

void AnalyticsController::LoseLevel(int param) { Send(Numbered("Lose_Level_", param)); }

void AnalyticsController::WinLevel(int param) { Send(Numbered("win_level_", param)); }

void AnalyticsController::LoadingComplete() {
  // Without initialisation the stored flag stays unset, so a later call can still send the event.
  // Once set, it keeps the event from being sent again.
  if (!FirebaseInitialized() || UseProfile::FirstLoading()) return;
  Send("first_loading_complete");
  UseProfile::SetFirstLoading(true);
}

void AnalyticsController::LogStartLevel(int level) {
  SendQuietly("level_start", {{"level", to_string(level)}});
}

void AnalyticsController::LogLevelComplet(int level) {
  SendQuietly("level_complete", {{"level", to_string(level)}});
}

void AnalyticsController::LogLevelFail(int level) {
  Send("level_fail", {{"level", to_string(level)}});
}

void AnalyticsController::LogTutLevelStart(int level) {
  SendQuietly(fmt::format("tutorial_start_{}", level));
}

void AnalyticsController::LogTutLevelEnd(int level) {
  SendQuietly(fmt::format("tutorial_end_{}", level));
}

void AnalyticsController::LogWatchVideo(ActionWatchVideo action, bool isHasVideo,
                                        bool isHasInternet, const std::string& level) {
  Send("watch_video_game", WatchParameters(EnumName(action), isHasVideo, isHasInternet, level));
}

void AnalyticsController::LogRequestVideoReward(const std::string& placement) {
  SendQuietly("ads_reward_offer", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardShow() { SendQuietly("Rewardshow"); }

void AnalyticsController::LogVideoRewardShow(const std::string& placement) {
  SendQuietly("ads_reward_show", {{"placement", placement}});
}

void AnalyticsController::LogClickToVideoReward(const std::string& placement) {
  Send("ads_reward_click", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardLoadFail(const std::string& placement,
                                                 const std::string& errormsg) {
  Send("ads_reward_fail", {{"placement", placement}, {"errormsg", errormsg}});
}

void AnalyticsController::LogVideoRewardShowDone(const std::string& placement) {
  SendQuietly("ads_reward_complete", {{"placement", placement}});
}

void AnalyticsController::LogWatchInter(const std::string& action, bool isHasVideo,
                                        bool isHasInternet, const std::string& level) {
  Send("show_inter", WatchParameters(action, isHasVideo, isHasInternet, level));
}

void AnalyticsController::LogInterLoad() { SendQuietly("ad_inter_load"); }

void AnalyticsController::LogInterLoadFail(const std::string& errormsg) {
  Send("ad_inter_fail", {{"errormsg", errormsg}});
}

void AnalyticsController::LogInterShow() { SendQuietly("Intershow"); }

void AnalyticsController::LogInterClick() { Send("ad_inter_click"); }

void AnalyticsController::HandleFireEvent_Total_Inter_Count() {
  // A stored 6 becomes 7, and 7 goes out as a user property, not as an event.
  SetProperty("Intershow_", GetCount("new_total_inter_count"));
}

void AnalyticsController::HandleFireEvent_Total_Reward_Count() {
  SetProperty("Rewardshow_", GetCount("new_total_reward_count"));
}

// Not a plain getter: it counts before it reads, so call it once per display.
int AnalyticsController::GetCount(const std::string& s) {
  const std::string key = "CountEvent_" + s;
  const StoredInt counter{key.c_str()};
  counter.Add(1);
  return counter.Read();
}

void AnalyticsController::LogBuyInapp(const std::string& inappID,
                                      const std::string& /*trancstionID*/) {
  // A purchase reported before initialisation is dropped here, so the queue in LogEventFirebase is
  // not used for it.
  if (!FirebaseInitialized()) return;
  Quietly([&] { LogEventFirebase("inapp_event", {{"id", inappID}}); });
}

}  // namespace kestrum
