#include "game/framework/mouse_custom.h"

#include "engine/host/host.h"
#include "engine/render/camera.h"

namespace kestrum {
namespace {

// The tip of the sprite is at its top left.
constexpr Vec3 kTipToCenter{0.4f, -0.4f, 0};

}  // namespace

void MouseCustom::Started() {
  mouse = GetNode().Get<SpriteRenderer>();
  Host::Current().ShowPointer(false);
}

void MouseCustom::Update() {
  GetNode().SetPosition(Camera::Main()->ScreenToWorld(Input::PointerPosition()) + kTipToCenter);
}

}  // namespace kestrum
