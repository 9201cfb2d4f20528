#pragma once

#include <optional>

#include "engine/net/ping.h"
#include "engine/ui/text.h"
#include "game/framework/singleton.h"

namespace kestrum {

// An overlay that shows the round trip to the ping target. It stops when it finds the device
// offline, and starts afresh at every login.
class PingPanel final : public Singleton<PingPanel> {
 public:
  // 0 before the first measurement, and -1 while one is pending.
  static int PingMs() { return *pingMs; }

  static constexpr int segment_id = -3;

  Ref<Text> infoText;

  // Not used.
  Ref<Text> infoText_2;

 private:
  void Started() override;

  void StartMeasuring();
  Routine Measure();
  void Show(int milliseconds);

  static inline AppLocal<int> pingMs;

  // What the line names the build by; set when the first frame starts.
  int _version = 0;
  std::string _osName;
  std::optional<Ping> newPing;
  RoutineHandle measuring;
};

}  // namespace kestrum
