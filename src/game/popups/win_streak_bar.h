#pragma once

#include "engine/core/signal.h"
#include "engine/ui/image.h"

namespace kestrum {

// One step of the win streak. Its colour changes on game time.
class WinStreakBar final : public Component {
 public:
  // Blinks from now on. A blink that is under way starts again.
  void Init();
  // Flashes twice and lights up, then runs `callBack`, which may be empty.
  void Scale(Action callBack);

  Ref<Image> image;

  // Not used.
  Ref<Node> postWinStreak;

 private:
  void Update() override;

  // Driven by hand: a new tween for each blink would allocate in an idle frame.
  bool blinking = false;
  bool brightening = true;
  Color start = kWhite;
  float elapsed = 0;
};

}  // namespace kestrum
