/*
 * Starts and stops SDL subsystems under one mutex, and quits SDL when none is left.
 */
#include "engine/host/sdl_subsystem.h"

#include <SDL.h>

#include <mutex>

namespace kestrum {
namespace {

std::mutex mutex;

}  // namespace

SdlSubsystem::SdlSubsystem(uint32_t flag) {
  const std::scoped_lock lock(mutex);
  if (SDL_InitSubSystem(flag) == 0) running = flag;
}

SdlSubsystem::~SdlSubsystem() {
  const std::scoped_lock lock(mutex);
  // After a failed start this is 0, which stops nothing.
  SDL_QuitSubSystem(running);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace kestrum
