/*
 * Makes the common shell of the popups: a hidden root with a canvas and a dimmer, a node that
 * shrinks to fit the screen, and the main panel inside it. BuildBarePopup stops there, while
 * BuildPopupFrame adds the background, the body, the ribbon and, if it has a name, the close
 * button.
 */
#include "layouts/popups/popup_frame.h"

#include <algorithm>

#include "game/popups/box_controller.h"

namespace kestrum {
namespace {

constexpr float kScreenMargin = 20;
constexpr float kRibbonHeight = 150;
constexpr float kWidestRibbon = 680;
// Leaves the corner to the close button.
constexpr float kRibbonInset = 110;
constexpr Insets kRibbonFace{84, 8, 84, 42};
constexpr float kCloseSize = 116;
// For what has no panel to set it off from the scene.
constexpr Color kDeepDim{kDim.x, kDim.y, kDim.z, 0.88f};

// `overhang` is the room needed above the panel.
Node& BuildOverlay(Node& root, Vec2 size, float overhang, Color dim) {
  root.SetActive(false);
  MakeOverlayCanvas(root, {SortingLayer::Popup, BoxController::BASE_INDEX_LAYER});
  AddBlocker(root, "Dim", dim);

  // The panel's own scale belongs to the appear animation.
  Node& fit = AddNode(root, "Fit", At(kCenter, {0, kBannerHeight / 2}));
  // On a root 1080 wide the room is 1040 across, so a panel of 1300 would be scaled by 0.8. The
  // limit of 1 keeps small panels from being enlarged.
  const Vec2 room = root.Size() - Vec2{0, kBannerHeight} - 2 * kScreenMargin;
  fit.SetScale(std::min({1.0f, room.x / size.x, room.y / (size.y + overhang)}));
  // Lowered by half the overhang, so that the panel and what stands above it are centred as one.
  return AddNode(fit, "mainPanel", At(kCenter, {0, -overhang / 2}, size));
}

}  // namespace

Node& BuildBarePopup(Node& root, Vec2 size) { return BuildOverlay(root, size, 0, kDeepDim); }

PopupFrame BuildPopupFrame(Node& root, const PopupLook& look) {
  Node& panel = BuildOverlay(root, look.size, kRibbonOverhang + look.headroom, kDim);
  AddImage(panel, "Panel", "panel", Fill());
  Node& body = AddNode(panel, "Body", Fill(kPopupBodyMargins));
  // A panel 840 wide gets a ribbon of 620; from 900 on it stays at 680.
  Text& title = AddRibbon(panel, look.title, kTop, {0, kRibbonOverhang - kRibbonHeight / 2},
                          std::min(kWidestRibbon, look.size.x - 2 * kRibbonInset), look.titleName);
  // Stays empty if the look names no button, so a caller must check before using it.
  Ref<Button> close;
  if (!look.closeButton.empty()) {
    close = AddIconButton(panel, look.closeButton, "icon_close", "btn_round_coral",
                          At(kTopRight, {-36, -32}, Vec2(kCloseSize)));
  }
  return {panel, body, title, close};
}

Text& AddRibbon(Node& parent, std::string title, Vec2 anchor, Vec2 offset, float width,
                std::string titleName) {
  Image& ribbon = AddImage(parent, "Ribbon", "ribbon", At(anchor, offset, {width, kRibbonHeight}));
  return AddLabel(ribbon.GetNode(), std::move(titleName), std::move(title), kTitleText,
                  Fill(kRibbonFace));
}

void AddBoxController() { Node::Create("BoxController").Add<BoxController>(); }

}  // namespace kestrum
