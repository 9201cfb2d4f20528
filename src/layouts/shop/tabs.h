#pragma once

#include "game/scenes/button_shop_controller.h"
#include "layouts/widgets.h"

namespace kestrum {

// The child "shopController", with the tabs "GiftTab", "BoosterTab" and "GoldTab" for `scroller`.
ButtonShopController& AddShopTabs(Node& parent, ScrollView& scroller, const Place& place);

}  // namespace kestrum
