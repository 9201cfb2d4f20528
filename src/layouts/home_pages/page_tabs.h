#pragma once

#include <vector>

#include "game/scenes/menu_tab_button.h"

namespace kestrum {

inline constexpr float kTabBarHeight = 190;

// The buttons "ShopTab", "HomeTab" and "RankTab", standing on the banner's strip of `canvas`.
std::vector<Ref<MenuTabButton>> AddPageTabs(Node& canvas);

}  // namespace kestrum
