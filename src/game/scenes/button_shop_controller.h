#pragma once

#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/scenes/button_shop.h"

namespace kestrum {

// The shop's tab bar: a tab jumps to its section, and scrolling selects the tab.
class ButtonShopController final : public Component {
 public:
  // How far below the top of the scrolled content each section must start.
  static constexpr float kGiftTop = 0;
  static constexpr float kBoosterTop = 960;
  static constexpr float kGoldTop = 1472;

  void Init(ButtonShopType tab);
  // Does nothing for the section that is selected already.
  void HandleOnClick(ButtonShopType type);
  void OnScrollValueChanged(Vec2 position);
  // False when the bar has no such tab.
  Ref<ButtonShop> GetButtonShop(ButtonShopType type) const;

  std::vector<Ref<ButtonShop>> lsButtonShops;
  // The content of `scroller`.
  Ref<Node> rectTransform;
  Ref<ScrollView> scroller;
  // Scrolling selects tabs. False until a jump has ended.
  bool move = false;

 private:
  void Select(ButtonShopType type);
  void JumpTo(float top);

  Ref<ButtonShop> btnShopTemp;
  ButtonShopType currentButtonShopType = ButtonShopType::None;
  Tween jump;
};

}  // namespace kestrum
