#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ads_analytics/action_watch_video.h"
#include "sdk/reporting/reporting.h"

namespace kestrum {

// Turns what happens in the game into analytics. An event is dropped until analytics is ready;
// user properties never wait.
class AnalyticsController final : public Component {
 public:
  static AnalyticsController& OfHub();

  // Whether analytics is ready.
  static bool FirebaseInitialized();
  static void SetFirebaseInitialized(bool value);
  // The one call that keeps its event until analytics is ready.
  static void LogEventFirebase(const std::string& eventName, const EventParameters& parameters);
  // Runs by itself when the game pauses, resumes or quits.
  static void SetUserProperties();

  // --- Levels

  void StartLevel(int param);
  void LoseLevel(int param);
  void WinLevel(int param);
  // Once for each installation.
  void LoadingComplete();
  void LogStartLevel(int level);
  void LogLevelComplet(int level);
  void LogLevelFail(int level);
  void LogTutLevelStart(int level);
  void LogTutLevelEnd(int level);

  // --- Rewarded videos

  void LogWatchVideo(ActionWatchVideo action, bool isHasVideo, bool isHasInternet,
                     const std::string& level);
  void LogRequestVideoReward(const std::string& placement);
  void LogVideoRewardShow();
  void LogVideoRewardShow(const std::string& placement);
  void LogClickToVideoReward(const std::string& placement);
  void LogVideoRewardLoadFail(const std::string& placement, const std::string& errormsg);
  void LogVideoRewardShowDone(const std::string& placement);

  // --- Interstitials

  void LogWatchInter(const std::string& action, bool isHasVideo, bool isHasInternet,
                     const std::string& level);
  void LogInterLoad();
  void LogInterLoadFail(const std::string& errormsg);
  void LogInterShow();
  void LogInterClick();

  // --- Displayed ads, counted across runs and reported as user properties

  void HandleFireEvent_Total_Inter_Count();
  void HandleFireEvent_Total_Reward_Count();
  // Adds one to the stored counter `s`, and returns it.
  int GetCount(const std::string& s);

  // --- Purchases

  static void LogBuyInapp(const std::string& inappID, const std::string& trancstionID);

  // --- These do nothing

  static void LogIAP(int /*level*/, const std::string& /*productID*/, const std::string& /*price*/,
                     const std::string& /*currency*/) {}
  static void LogBuyInappAdjust(const std::string& /*inappID*/,
                                const std::string& /*trancstionID*/) {}
  static void LogEventFacebook(const std::string& /*eventName*/,
                               const EventParameters& /*parameters*/) {}
  void LoadInterEligible() {}
  void LogInterReady() {}
  void LogVideoRewardReady() {}

 private:
  void Created() override;
};

}  // namespace kestrum
