/*
 * Runs the game on the real machine through SDL. The first Present opens the window and the
 * renderer; until then PollInput adds nothing and Upload returns false. Afterwards PollInput
 * translates SDL's events for the game, and both drawing and pointer positions go through Fitted,
 * so that what is seen and what is touched agree.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <random>
#include <thread>
#include <utility>

#include "engine/net/reachability.h"

namespace kestrum {

using Kind = InputEvent::Kind;

WindowHost::WindowHost(std::string windowTitle, Vec2 logicalScreen)
    : title(std::move(windowTitle)),
      screen(logicalScreen),
      bootTime(MachineTime() - TimeSinceBoot()) {
  // Fails at launch instead of at the first picture, when the window would open.
  GlWindow::RequireDisplay();
}

void WindowHost::SetIcon(Pixels icon) {
  // The surface only borrows the bytes of `icon`. SDL makes its own copy for the window, so both
  // can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.bytes.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window->Handle(), surface);
  SDL_FreeSurface(surface);
}

double WindowHost::AwaitFrame(int framesPerSecond) {
  if (framesPerSecond > 0) {
    std::this_thread::sleep_until(nextFrame);
    // A late frame is not made up for by a burst of early ones.
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // At 50 frames a second the period is 20 ms. Arriving 5 ms late leaves the next frame due in
    // 15 ms; arriving 30 ms late makes it due now.
    nextFrame = std::max(nextFrame + period, Clock::now());
  }
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

UtcTime WindowHost::DeviceTime() const { return MachineTime(); }

// Only the time since boot moves this on, so setting the device's clock during the run has no
// effect. Launched at 12:00, two hours after boot, `bootTime` is 10:00; half an hour later this
// gives 10:00 + 2:30 = 12:30.
UtcTime WindowHost::TrustedTime() const { return bootTime + TimeSinceBoot(); }

uint32_t WindowHost::RandomSeed() const { return std::random_device()(); }

bool WindowHost::IsOnline() const { return MachineIsOnline(); }

std::string WindowHost::Locale() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(),
                                                                   SDL_free);
  if (!preferred || !preferred->language) return "en";
  const std::string language = preferred->language;
  return preferred->country ? language + '_' + preferred->country : language;
}

std::string WindowHost::OperatingSystem() const { return MachineDescription(); }

void WindowHost::PollInput(std::vector<InputEvent>& events) {
  if (!window) return;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
}

// SDL reports the first finger as the left mouse button, so touch needs no cases of its own.
void WindowHost::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_MOUSEMOTION:
      events.push_back({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      events.push_back({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToScreen(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      // Both wheel directions share one axis: a notch up gives 1, a notch to the right gives -1.
      events.push_back({Kind::Wheel, {0, event.wheel.preciseY - event.wheel.preciseX}});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Keys without a name in KeyNamed are ignored, and so are the repeats of a key held down.
      if (const auto key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym));
          key && !event.key.repeat) {
        events.push_back(
            {.kind = event.key.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .key = *key});
      }
      break;
    case SDL_TEXTINPUT: events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    // Vibrate can look up only joysticks that are open. In this event `which` is a device index,
    // as SDL_JoystickOpen expects, not an instance ID.
    case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Kind::FocusLost});
      // Read from the window's flags on every window event, so no single minimise or restore event
      // has to be caught.
      minimised = (SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_MINIMIZED) != 0;
      break;
    default: break;
  }
}

void WindowHost::ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void WindowHost::Vibrate(Impact impact) {
  const Uint16 strength = impact == Impact::Heavy ? 0xc000 : 0x7000;
  const Uint32 milliseconds = impact == Impact::Heavy ? 60 : 35;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_JoystickRumble(SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)), strength,
                       strength, milliseconds);
  }
}

void WindowHost::Present(const DrawList& picture) {
  for (const DrawList::Batch& batch : picture.Batches()) {
    if (batch.style.texture) batch.style.texture->PrepareInBackground();
  }
  if (!window) {
    window.emplace(title, screen);
    // Comes after the window, which supplies the current context. As the later member it is also
    // destroyed first, while that context still exists.
    renderer.emplace();
    SDL_GL_SetSwapInterval(1);
  }
  glm::ivec2 size;
  // Counted in real pixels, which on a high-density display can be more than the window units that
  // ToScreen gets.
  SDL_GL_GetDrawableSize(window->Handle(), &size.x, &size.y);
  renderer->Draw(picture, Fitted(size));
  SDL_GL_SwapWindow(window->Handle());
  // Looking for things that rumble is slow, so it waits until the player has something to see.
  if (!joysticks) joysticks.emplace(SDL_INIT_JOYSTICK);
}

bool WindowHost::Upload(Texture& texture) {
  if (!renderer) return false;
  renderer->Upload(texture);
  return true;
}

Vec2 WindowHost::ToScreen(int windowX, int windowY) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window->Handle(), &size.x, &size.y);
  const Rect area = Fitted(size);
  // SDL counts y from the top, the logical screen from the bottom. In a window of 1000 by 960, a
  // 1080 by 1920 screen fills 540 by 960 from x = 230, so (500, 240) becomes (270, 720) within it
  // and (540, 1440) on the screen. Points in the side bars land outside the screen.
  return (Vec2(windowX, size.y - windowY) - area.min) / area.Size() * screen;
}

Rect WindowHost::Fitted(Vec2 surface) const {
  const Vec2 room = surface / screen;
  // The lower limit of 1 keeps the size from rounding to zero, as ToScreen divides by it.
  const Vec2 size = glm::max(glm::round(screen * std::min(room.x, room.y)), 1.0f);
  return Rect::FromSize(glm::floor((surface - size) / 2.0f), size);
}

}  // namespace kestrum
