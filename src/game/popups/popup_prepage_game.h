#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace kestrum {

// The banner that announces the current level, on game time. Whoever starts it activates it; it
// hides itself. `callBack` may be empty, and runs just before the banner hides.
class PopupPrepageGame final : public Component {
 public:
  void Init(Action callBack);
  // Without the fade-in, whatever `noCanvas` says.
  void Init(Action callBack, bool noCanvas);
  // Lingers, then fades out.
  void HandleOff(Action callBack);

  Ref<Text> tvLevel;
  Ref<CanvasGroup> canvasGroup;
  // Grows to full size once the banner is opaque.
  Ref<Node> parent;
  ClipPtr tingTing;

  // Not used.
  Ref<Text> tvTotoScore;

 private:
  void Announce(Action callBack);
};

}  // namespace kestrum
