/*
 * Opens an SDL window with an OpenGL ES 3 context, either visible on the desktop or hidden on
 * SDL's offscreen driver. Both constructors set their hints first, because SDL picks its driver as
 * the video subsystem starts, and then leave the window and context to Open. A step that fails
 * throws with SDL's own error text attached.
 */
#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace kestrum {
namespace {

constexpr float kShareOfDesktop = 0.9f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

void GlWindow::RequireDisplay() {
  if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
    return;
  throw std::runtime_error("there is no display; start the game from a desktop, or set DISPLAY");
}

GlWindow::GlWindow(const std::string& title, Vec2 screen) {
  // Left to itself, SDL would fall back to a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    // SDL tries the listed drivers in order, so X11 is preferred even where Wayland runs.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!video.emplace(SDL_INIT_VIDEO).IsRunning()) Fail("can't open the display; check DISPLAY");

  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The tighter direction decides, and the cap of 1 below keeps the window from being enlarged. A
  // 1920 by 1080 desktop and a 1080 by 1920 screen give 0.9 * 1080 / 1920 = 0.506, so a window of
  // 547 by 972.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / screen;
  Open(title, glm::round(screen * std::min({room.x, room.y, 1.0f})),
       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlWindow::GlWindow() {
  // The override priority beats even an SDL_VIDEODRIVER set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!video.emplace(SDL_INIT_VIDEO).IsRunning()) Fail("can't draw off screen; run scripts/setup");
  Open("", {16, 16}, SDL_WINDOW_HIDDEN);
}

GlWindow::~GlWindow() {
  // The context goes before its window. SDL itself stops later, as `video` is a member and
  // outlives this body.
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
}

void GlWindow::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  // Attributes count only for what is created after them, so they come before the window.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, flags | SDL_WINDOW_OPENGL);
  if (window) context = SDL_GL_CreateContext(window);
  // Covers a failed window too, since `context` is then still null.
  if (!context)
    Fail("OpenGL ES 3 is not available; run scripts/setup or update the graphics driver");
}

}  // namespace kestrum
