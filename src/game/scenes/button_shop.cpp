/*
 * Passes a tab's click to the controller, with its section.
 */
#include "game/scenes/button_shop.h"

#include "game/scenes/button_shop_controller.h"

namespace kestrum {

void ButtonShop::Init() {
  btn->onClick.Connect(this, [this] { controller->HandleOnClick(buttonShopType); });
}

}  // namespace kestrum
