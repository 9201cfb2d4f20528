#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/popups/base_box.h"

namespace kestrum {

// The player's hearts, the time to the next, and one more for coins or for three videos. Once it
// has found the hearts full, its offers are off for the rest of the scene. Its pictures follow only
// the hearts that it gives; the time text follows the hearts, and the video count the stored count,
// every frame.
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
  void Update() override;

  void checkHeart();
  void OnclickBtnBuy();
  void GiveHeart();

  static inline Ref<HeartBox> instance;
};

}  // namespace kestrum
