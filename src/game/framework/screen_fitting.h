#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kestrum {

// Lowers the top edge of its node by the share of the screen that a notch or a status bar hides,
// so a node that covers its canvas ends just below them. It acts once, when it is created.
class SafeAreaTop final : public Component {
 private:
  void Created() override;
  Node& Panel();

  Ref<Node> _rectTransform;
};

// Sizes the orthographic camera on its node so that `sceneWidth` world units fill the screen's
// width.
class MatchWidth final : public Component {
 public:
  void Init();

  float sceneWidth = 10;
  Ref<Camera> _camera;
};

}  // namespace kestrum
