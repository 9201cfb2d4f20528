#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/popups/base_box.h"

namespace kestrum {

// Asks for a rating after a level. However it is closed, it counts a win and starts the next level.
class DialogueRate final : public BaseBox {
 public:
  // Also shows it, with the stars that were last chosen.
  static DialogueRate& Setup();

  // Empties the stars.
  void InitState() { ChooseStars(0); }
  // For the star buttons, which the layout binds: `index` is the number of stars.
  void ClickStar(int index);

  Ref<Button> btnClose;
  Ref<Button> btnConfirm;
  // The empty star, then the full one.
  std::vector<SpritePtr> lstSprStar;
  std::vector<Ref<Button>> lstBtnStar;
  std::vector<Ref<Image>> lstImgStar;

 private:
  void Init();
  void ChooseStars(int count);
  void RateAction();
  void CloseAction();

  static inline Ref<DialogueRate> instance;
  int countStar = 0;
};

}  // namespace kestrum
