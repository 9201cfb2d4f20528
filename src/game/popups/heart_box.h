#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/popups/base_box.h"

namespace kestrum {

// The player's hearts, the time to the next, and one more for coins or for three videos. Once the
// hearts have been full, its offers are off for the rest of the scene.
class HeartBox final : public BaseBox {
 public:
  // Neither argument is used.
  static HeartBox& Setup(bool isSaveBox = false, const Action& actionOpenBoxSave = nullptr);

  void ClickByAdsHeart();

  Ref<Button> closeBtn;
  SpritePtr onHeart;
  // They start out empty.
  std::vector<Ref<Image>> lsImgHeart;
  // The time to the next heart, or "FULL".
  Ref<Text> txtTime;
  Ref<Text> txtCoinBuy;
  Ref<Button> btnBuy;
  Ref<Button> btnADS;
  // The videos still to watch.
  Ref<Text> tvCountHeart;

 private:
  void Init();
  void InitState();
  // The refill and the shop change hearts and videos while the box is open, without an event.
  void Update() override { InitState(); }

  void checkHeart();
  void OnclickBtnBuy();

  static inline Ref<HeartBox> instance;
  int heartsDrawn = 0;
};

}  // namespace kestrum
