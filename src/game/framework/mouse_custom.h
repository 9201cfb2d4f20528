#pragma once

#include "engine/ui/sprite_renderer.h"

namespace kestrum {

// Hides the system's pointer and moves the sprite on its node in its place.
class MouseCustom final : public Component {
 public:
  Ref<SpriteRenderer> mouse;

 private:
  void Started() override;
  void Update() override;
};

}  // namespace kestrum
