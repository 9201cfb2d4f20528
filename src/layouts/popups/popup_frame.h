#pragma once

#include <string>

#include "game/popups/base_box.h"
#include "layouts/widgets.h"

namespace kestrum {

// The largest panel that a screen of 1080 x 1440 shows at full size. A larger one is shrunk to fit.
inline constexpr Vec2 kLargestPopup{960, 1180};

// From the edges of a popup's panel to its body.
inline constexpr Insets kPopupBodyMargins{60, 110, 60, 76};

// From the top of the panel to the top of the ribbon.
inline constexpr float kRibbonOverhang = 64;

// Orders on the Popup layer that are above every box.
inline constexpr int kWaitingOrder = 20000;
inline constexpr int kShowcaseOrder = 21000;
inline constexpr int kNoticeOrder = 22000;

struct PopupLook {
  std::string title;
  // Of the panel; the ribbon stands out above it.
  Vec2 size;
  // The name of the round button on the panel's corner. Empty for a popup without one.
  std::string closeButton = {};
  std::string titleName = "Title";
  // Kept free above the ribbon.
  float headroom = 0;
};

struct PopupFrame {
  Node& mainPanel;
  // The free part of the panel, under the ribbon.
  Node& body;
  Text& title;
  Ref<Button> closeButton;
};

// Makes `root` a hidden overlay that dims the scene, with a titled panel above the banner's strip.
//
//   PopupFrame frame = BuildPopupFrame(root, {"Hearts", {860, 900}, "btnClose"});
//   auto& box = AddBox<HeartBox>(root, frame.mainPanel);
//   box.btnClose = frame.closeButton;
PopupFrame BuildPopupFrame(Node& root, const PopupLook& look);

// The same without panel, ribbon or button: returns an empty "mainPanel" of that size.
Node& BuildBarePopup(Node& root, Vec2 size);

// The title is the child `titleName`.
Text& AddRibbon(Node& parent, std::string title, Vec2 anchor, Vec2 offset, float width,
                std::string titleName = "Title");

template <std::derived_from<BaseBox> Box>
Box& AddBox(Node& root, Node& mainPanel) {
  auto& box = root.Add<Box>();
  box.isPopup = true;
  box.mainPanel = mainPanel;
  return box;
}

// Once in every scene that shows boxes.
void AddBoxController();

}  // namespace kestrum
