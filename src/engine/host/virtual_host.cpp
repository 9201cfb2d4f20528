#include "engine/host/virtual_host.h"

#include "engine/host/gl_window.h"
#include "engine/render/renderer.h"

namespace kestrum {

VirtualHost::VirtualHost(Vec2 logicalScreen) : screen(logicalScreen) {}

VirtualHost::~VirtualHost() = default;

void VirtualHost::Skip(Ticks span) {
  deviceTime += span;
  trustedTime += span;
}

Pixels VirtualHost::Capture(const DrawList& picture) {
  // One context serves the whole process and is never closed: opening it is slow, and the graphics
  // driver leaks when it is unloaded.
  [[maybe_unused]] static const GlWindow& context = *new GlWindow();
  if (!renderer) renderer = std::make_unique<Renderer>();
  return renderer->Capture(picture);
}

double VirtualHost::AwaitFrame(int /*framesPerSecond*/) {
  // Rounded up, so that sixty frames are never less than a second.
  Skip(Ticks(std::chrono::seconds(1)) / kFramesPerSecond + Ticks(1));
  return 1.0 / kFramesPerSecond;
}

void VirtualHost::PollInput(std::vector<InputEvent>& events) {
  events.insert(events.end(), queued.begin(), queued.end());
  queued.clear();
}

}  // namespace kestrum
