#pragma once

#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/host/machine.h"
#include "engine/render/pixels.h"

namespace kestrum {

class Renderer;

// An outside world made of plain fields, in which every frame lasts a sixtieth of a second.
class VirtualHost final : public Host {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit VirtualHost(Vec2 logicalScreen = kDefaultScreen);
  ~VirtualHost() override;

  // For the next frame.
  void Send(InputEvent event) { queued.push_back(std::move(event)); }
  // Moves both wall clocks, as if that much time had passed between two frames.
  void Skip(Ticks span);
  // Needs no display. The first call is slow.
  Pixels Capture(const DrawList& picture);

  bool IsVirtual() const override { return true; }
  double AwaitFrame(int framesPerSecond) override;
  UtcTime DeviceTime() const override { return deviceTime; }
  UtcTime TrustedTime() const override { return trustedTime; }
  std::chrono::seconds UtcOffset(UtcTime at) const override {
    return utcOffset ? *utcOffset : MachineUtcOffset(at);
  }
  uint32_t RandomSeed() const override { return seed; }
  bool IsOnline() const override { return online; }
  std::string Locale() const override { return locale; }
  std::string OperatingSystem() const override { return operatingSystem; }
  Vec2 ScreenSize() const override { return screen; }
  Rect SafeArea() const override { return {Vec2(0), screen - Vec2{0, topInset}}; }
  void PollInput(std::vector<InputEvent>& events) override;
  bool IsPaused() const override { return paused; }
  void ShowPointer(bool shown) override { pointerShown = shown; }
  void Vibrate(Impact impact) override { impacts.push_back(impact); }
  bool WantsPicture() const override { return false; }
  void Present(const DrawList&) override {}

  Vec2 screen;
  float topInset = 0;
  UtcTime deviceTime = MachineTime();
  UtcTime trustedTime = deviceTime;
  // The machine's time zone when unset.
  std::optional<std::chrono::seconds> utcOffset;
  uint32_t seed = 1;
  bool online = true;
  bool paused = false;
  std::string locale = "en_US";
  std::string operatingSystem = MachineDescription();

  // What the game has done to the outside.
  bool pointerShown = true;
  std::vector<Impact> impacts;

 private:
  std::vector<InputEvent> queued;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace kestrum
