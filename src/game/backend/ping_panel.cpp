/*
 * Runs a routine that pauses, sends a ping, polls it frame by frame and writes the time to the
 * panel's line, over and over.
 */
#include "game/backend/ping_panel.h"

#include "game/backend/g_socket.h"
#include "game/framework/settings.h"
#include "game/framework/yielders.h"
#include "game/profile/config_game_base.h"

namespace kestrum {
namespace {

constexpr float kPause = 0.5f;
constexpr auto kOsName = "A.";
constexpr int kPending = -1;

}  // namespace

void PingPanel::Started() {
  _version = ConfigGameBase::versionCode;
  _osName = kOsName;
  GSocket::OnLoginSuccess().Subscribe(this, [this](Pulse) { StartMeasuring(); });
  StartMeasuring();
}

void PingPanel::StartMeasuring() {
  // Without this, a login during a running measurement would leave two routines sharing newPing
  // and pingMs.
  measuring.Stop();
  measuring = StartRoutine(Measure());
}

Routine PingPanel::Measure() {
  for (;;) {
    co_await Yielders::Get(kPause);
    newPing.emplace(Settings::Current().pingTarget);
    while (!newPing->IsDone()) {
      *pingMs = kPending;
      if (!GSocket::IntenetAvaiable()) {
        // pingMs keeps the -1 set above until a new routine finishes a ping.
        newPing.reset();
        Show(kPending);
        co_return;
      }
      co_await NextFrame();
    }
    *pingMs = newPing->Milliseconds();
    Show(*pingMs);
  }
}

void PingPanel::Show(int milliseconds) {
  infoText->text = fmt::format("{} ms-{}{}.{}", milliseconds, _osName, _version, segment_id);
}

}  // namespace kestrum
