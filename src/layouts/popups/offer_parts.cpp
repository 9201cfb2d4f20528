/*
 * Shared parts for the bottom and the rows of a popup's body. AddActionButton makes a button that
 * fills one half of the bottom, with an icon, a caption and a controller that keeps the two
 * centred. The coin and video versions only choose the sprites and the side.
 */
#include "layouts/popups/offer_parts.h"

namespace kestrum {
namespace {

// Split between the two buttons: one ends 10 left of the body's middle and the other starts 10
// right of it.
constexpr float kGap = 20;
constexpr float kIconSize = 78;
constexpr float kIconRoom = kIconSize + 14;
constexpr Insets kFace{26, 10, 26, 30};

// Keeps an icon and the caption after it together in the middle, as the text changes and as the
// icon comes and goes.
class IconBeforeCaption final : public LayoutController {
 public:
  IconBeforeCaption(Node& picture, Text& text)
      : LayoutController(Pass::Place), icon(picture), caption(text) {}

  // With a caption 200 wide and the icon shown, `shift` is 46: the text runs from -54 to 146 and
  // the icon from -146 to -68, which leaves a gap of 14 and centres the pair. With the icon off,
  // `shift` is 0 and the text alone is centred. The label keeps its height, and the icon sits 2
  // lower.
  void Arrange() override {
    Node& label = caption->GetNode();
    const float shift = icon->ActiveSelf() ? kIconRoom / 2 : 0;
    const float y = label.AnchoredPosition().y;
    label.SetAnchoredPosition({shift, y});
    icon->SetAnchoredPosition({(kIconSize - caption->PreferredWidth()) / 2 - shift, y - 2});
  }

 private:
  Ref<Node> icon;
  Ref<Text> caption;
};

}  // namespace

ActionButton AddActionButton(Node& body, const ActionLook& look, Side side) {
  const Place place = side == Side::Left
                          ? Place{{kBottomLeft, kBottom}, {{0, 0}, {-kGap / 2, kActionHeight}}}
                          : Place{{kBottom, kBottomRight}, {{kGap / 2, 0}, {0, kActionHeight}}};
  Button& button = AddButton(body, look.name, look.sprite, place);
  Node& node = button.GetNode();
  Node& icon = AddImage(node, "Icon", look.icon, At(kCenter, {}, Vec2(kIconSize))).GetNode();
  Text& caption = AddLabel(node, look.captionName, look.caption, kButtonText, Fill(kFace));
  node.Add<IconBeforeCaption>(icon, caption);
  return {button, icon, caption};
}

ActionButton AddCoinButton(Node& body, std::string name, std::string caption,
                           std::string captionName) {
  return AddActionButton(
      body, {std::move(name), "btn_green", "icon_coin", std::move(caption), std::move(captionName)},
      Side::Left);
}

ActionButton AddVideoButton(Node& body, std::string name, std::string caption,
                            std::string captionName) {
  return AddActionButton(
      body, {std::move(name), "btn_teal", "icon_video", std::move(caption), std::move(captionName)},
      Side::Right);
}

Node& AddShelf(Node& parent, std::string name, Vec2 cellSize, const Place& place) {
  Node& shelf = AddImage(parent, std::move(name), "panel_inset", place).GetNode();
  auto& row = shelf.Add<GridLayout>();
  row.cellSize = cellSize;
  row.spacing = {14, 0};
  row.alignment = kCenter;
  return shelf;
}

}  // namespace kestrum
