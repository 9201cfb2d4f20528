#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/input.h"
#include "engine/time/date_time.h"

namespace kestrum {

class DrawList;
class Texture;

enum class Impact { Medium, Heavy };

inline constexpr Vec2 kDefaultScreen{1080, 1920};

// Everything that reaches the game from outside. WindowHost is the real machine; VirtualHost is
// whatever a test or the scripted player says it is.
class Host {
 public:
  virtual ~Host() = default;

  // The running Application's.
  static Host& Current();

  // True when time passes only as frames are run. There is then no sound device either.
  virtual bool IsVirtual() const = 0;
  // Holds the next frame back to that rate (0 for no limit); returns the seconds since the last.
  virtual double AwaitFrame(int framesPerSecond) = 0;

  virtual UtcTime DeviceTime() const = 0;
  virtual UtcTime TrustedTime() const = 0;
  virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;

  virtual uint32_t RandomSeed() const = 0;
  virtual bool IsOnline() const = 0;
  // The player's locale, such as "vi_VN".
  virtual std::string Locale() const = 0;
  virtual std::string OperatingSystem() const = 0;

  // In logical pixels, from the bottom left.
  virtual Vec2 ScreenSize() const = 0;
  virtual Rect SafeArea() const = 0;

  // Appends what has happened since the last call.
  virtual void PollInput(std::vector<InputEvent>& events) = 0;
  // True while the game is out of sight.
  virtual bool IsPaused() const = 0;
  virtual void ShowPointer(bool shown) = 0;
  virtual void Vibrate(Impact impact) = 0;

  // The frame's draw list is built only when the Host wants it.
  virtual bool WantsPicture() const = 0;
  virtual void Present(const DrawList& picture) = 0;
  // Sends a texture to the graphics card ahead of its first drawing, so that a frame that shows
  // many new pictures need not send them all. False where nothing is drawn yet.
  virtual bool Upload(Texture& texture) {
    (void)texture;
    return false;
  }
};

}  // namespace kestrum
