#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace kestrum {

// One level on the home screen.
class ButtonLevel final : public Component {
 public:
  // Call once.
  void Init(bool unlocked);
  // Fades into the level, unless it is locked.
  void HandleButtonOnClick();
  // Opens the level without a fade, locked or not.
  Routine ChangeScene();

  int idLevel = 0;
  // Covers a locked button.
  Ref<Node> blind;
  Ref<Button> btnClick;
  Ref<Image> bgThumb;
  SpritePtr spriteOff;
  SpritePtr spriteOn;
  Ref<Node> thumbComplete;
  Ref<Node> thumbNotReady;
  // The level is unlocked, whether or not it has been won.
  bool wasComplete = false;
};

}  // namespace kestrum
