#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace kestrum {

class ButtonShopController;

// The shop's sections, from the top down.
enum class ButtonShopType { Gift, Booster, Gold, None };

// One tab of the shop.
class ButtonShop final : public Component {
 public:
  void Init();
  void HandleOn() { animator->Play(strOn); }
  void HandleOff() { animator->Play(strOff); }

  Ref<ButtonShopController> controller;
  ButtonShopType buttonShopType = ButtonShopType::None;
  Ref<Button> btn;
  Ref<Animator> animator;
  // The animator's states for the selected and the unselected look.
  std::string strOn;
  std::string strOff;
};

}  // namespace kestrum
