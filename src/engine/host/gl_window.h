#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/host/sdl_subsystem.h"

struct SDL_Window;

namespace kestrum {

// A window with a current OpenGL ES 3 context. Throws std::runtime_error when there can be none.
class GlWindow {
 public:
  // Resizable, with the proportions of `screen`, and as large as fits the desktop comfortably.
  GlWindow(const std::string& title, Vec2 screen);
  // Never seen, and needs no display.
  GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // Throws at once where opening a visible window is sure to fail.
  static void RequireDisplay();

  SDL_Window* Handle() const { return window; }

 private:
  void Open(const std::string& title, glm::ivec2 size, uint32_t flags);

  std::optional<SdlSubsystem> video;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace kestrum
