#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// The strip in a popup that shows the player's coins and hearts, and leads to more of each.
class CoinHeartBar final : public Component {
 public:
  // Once, by the popup that holds it.
  void Init();
  void HandleChangeCoin();
  void HandleChangeHeart();

  Ref<Text> tvCoin;
  // The count, or "FULL".
  Ref<Text> tvHeart;
  Ref<Button> btnHeart;
  Ref<Button> btnCoin;
  // The time to the next heart, or what is left of unlimited hearts.
  Ref<Text> tvCoolDownHeart;
  // Optional; shown only while there is a time.
  Ref<Node> panelTime;
  Ref<Image> iconHeart;
  SpritePtr normalHeart;
  SpritePtr unlimitHeart;

 private:
  void Enabled() override;
  // Hearts change without an event.
  void Update() override { HandleChangeHeart(); }
};

}  // namespace kestrum
