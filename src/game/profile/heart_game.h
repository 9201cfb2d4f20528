#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace kestrum {

// Refills the player's hearts, for the time away and by a countdown in real time, and times the
// periods of unlimited hearts. Goes by the device's clock.
class HeartGame final : public Component {
 public:
  // Refilling stops here; gifts may go beyond.
  static constexpr int kMaxHearts = 5;

  // At launch.
  void Init();
  // Refills for the time that the game was closed.
  void CheckHeart();
  void UpdateHeartBasedOnTime(int64_t minutesPassed);
  // Ends an unlimited period that ran out meanwhile, and begins a new day when it is one.
  void CheckUnlimitHeart();

  // Spends a heart, unless there is none or they are unlimited.
  void HandleCoolDown();
  // Fills the hearts and makes them unlimited for that much longer.
  void AddUnlimitedHours(int hours);
  // Works `timeLimit` out, once for each unlimited period.
  void HandleUnlimitHeart();

  // Seconds for one heart while the game runs.
  int64_t timeUpHeartGame = 30;
  // The countdown runs.
  bool wasCoolDown = false;
  // Seconds to the next heart.
  float currentCoolDown = 0;
  bool wasCanculate = false;
  // Seconds of unlimited hearts left. A float could not take a frame off a period of days.
  double timeLimit = 0;

 private:
  void Update() override;
  void CountDownToHeart();
  void CountDownUnlimited();
  void RestartCountdown();
};

}  // namespace kestrum
