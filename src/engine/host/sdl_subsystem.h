#pragma once

#include <cstdint>

namespace kestrum {

// Keeps a part of SDL running, and shuts SDL down with the last of them. Safe on any thread, which
// SDL's own counting is not.
class SdlSubsystem {
 public:
  // One of SDL's SDL_INIT_ flags.
  explicit SdlSubsystem(uint32_t flag);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  // SDL_GetError says why not.
  bool IsRunning() const { return running != 0; }

 private:
  uint32_t running = 0;
};

}  // namespace kestrum
