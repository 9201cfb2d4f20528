#pragma once

#include "engine/ui/button.h"
#include "game/popups/base_box.h"

namespace kestrum {

// Celebrates a win. Its button advances the current level and, after an interstitial, leads home.
class Winbox final : public BaseBox {
 public:
  static Winbox& Setup();

  static inline Ref<Winbox> _instance;
  Ref<Button> nextButton;

  // Not used.
  void InitState() {}
  void HandleReward() {}

 private:
  void Init();
  void HandleNext();
};

}  // namespace kestrum
