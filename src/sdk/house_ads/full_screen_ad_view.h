#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// A house ad that covers the game. It runs on real time, outlasts scene changes and keeps the keys
// from the game; its layout must do the same for the pointer.
class FullScreenAdView final : public Component {
 public:
  static bool IsOpen() { return static_cast<bool>(open); }

  // Starts the countdown. Until then the ad takes no taps, so connect to it first.
  void Play();

  Signal<> clicked;
  // The countdown has run out.
  Signal<> watched;
  Signal<> closed;

  float duration = 2;
  // Whether it can be closed before the countdown has run out.
  bool skippable = false;

  Ref<Button> closeButton;
  Ref<Button> clickArea;
  // Gives the whole seconds left.
  Ref<Text> countdown;
  // Optional; fills as the time passes.
  Ref<Image> progress;
  // Shown during the countdown, and after it. The second is optional.
  Ref<Node> whileWatching;
  Ref<Node> whenWatched;

 private:
  void Created() override;
  Routine CountDown();
  void ShowTime(double elapsed);
  void ShowPhase(bool isWatched);
  void Close();

  static inline Ref<FullScreenAdView> open;
};

}  // namespace kestrum
