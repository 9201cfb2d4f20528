// Preloaded into an unchanged program. At the first frame that is shown PROBE_SECONDS or more after
// its first, it prints the steady clock and the resident memory, and ends the program.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "resident.h"

extern "C" void SDL_GL_SwapWindow(void* window) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  const double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  static const double first = now;
  if (now - first < std::atof(std::getenv("PROBE_SECONDS"))) return;
  std::printf("%f %f\n", now, kestrum::ResidentMegabytes());
  std::fflush(stdout);
  std::_Exit(0);
}
