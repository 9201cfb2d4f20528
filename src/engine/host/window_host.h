#pragma once

#include <chrono>
#include <string>

#include "engine/host/gl_window.h"
#include "engine/host/host.h"
#include "engine/host/machine.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace kestrum {

// The real machine: a window in which the logical screen is scaled to fit. The window opens
// for the first picture, while that picture's textures are being decoded.
class WindowHost final : public Host {
 public:
  WindowHost(std::string windowTitle, Vec2 logicalScreen);

  // Once the window is open.
  void SetIcon(Pixels icon);
  bool WasClosed() const { return closed; }

  bool IsVirtual() const override { return false; }
  double AwaitFrame(int framesPerSecond) override;
  UtcTime DeviceTime() const override;
  UtcTime TrustedTime() const override;
  std::chrono::seconds UtcOffset(UtcTime at) const override { return MachineUtcOffset(at); }
  uint32_t RandomSeed() const override;
  bool IsOnline() const override;
  std::string Locale() const override;
  std::string OperatingSystem() const override;
  Vec2 ScreenSize() const override { return screen; }
  Rect SafeArea() const override { return {Vec2(0), screen}; }
  void PollInput(std::vector<InputEvent>& events) override;
  bool IsPaused() const override { return minimised; }
  void ShowPointer(bool shown) override;
  void Vibrate(Impact impact) override;
  bool WantsPicture() const override { return !minimised; }
  void Present(const DrawList& picture) override;
  bool Upload(Texture& texture) override;

 private:
  using Clock = std::chrono::steady_clock;

  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  Vec2 ToScreen(int windowX, int windowY) const;
  // Where the logical screen lies in a surface of that size.
  Rect Fitted(Vec2 surface) const;

  std::string title;
  Vec2 screen;
  std::optional<GlWindow> window;
  std::optional<Renderer> renderer;
  std::optional<SdlSubsystem> joysticks;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  UtcTime bootTime;
  bool minimised = false;
  bool closed = false;
};

}  // namespace kestrum
