/*
 * Fits a node and a camera to the host's screen, one by moving a panel's top edge and the other by
 * deriving an orthographic half height.
 */
#include "game/framework/screen_fitting.h"

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/template.h"

namespace kestrum {

Node& SafeAreaTop::Panel() {
  if (!_rectTransform) _rectTransform = GetNode();
  return *_rectTransform;
}

void SafeAreaTop::Created() {
  const float screenHeight = Host::Current().ScreenSize().y;
  const float inset = screenHeight - Host::Current().SafeArea().max.y;
  Node& panel = Panel();
  panel.SetOffsets(panel.OffsetMin(),
                   {panel.OffsetMax().x, -panel.Size().y * inset / screenHeight});
}

void MatchWidth::Init() {
  const Vec2 screen = Host::Current().ScreenSize();
  _camera = Require<Camera>(GetNode());
  // Half the height, so 10 units across 1000 by 2000 pixels give 10 / 1000 * 0.5 * 2000 = 10.
  _camera->orthographicSize = sceneWidth / screen.x * 0.5f * screen.y;
  Log::Info("desiredHalfHeight {}", _camera->orthographicSize);
}

}  // namespace kestrum
