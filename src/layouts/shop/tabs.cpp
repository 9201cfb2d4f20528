/*
 * Builds the shop's tabs and links them to the scroller they belong to. Each tab has its own
 * Animator, but all share one controller with an "On" and an "Off" state. These states swap the
 * tab's sprite and scale its "Content" child.
 */
#include "layouts/shop/tabs.h"

#include "engine/assets/assets.h"

namespace kestrum {
namespace {

struct Tab {
  ButtonShopType type;
  const char* caption;
  const char* icon;
};

// The order here is the order on screen from left to right and the order in lsButtonShops.
constexpr Tab kTabs[] = {
    {ButtonShopType::Gift, "Gift", "icon_gift"},
    {ButtonShopType::Booster, "Booster", "gift_rocket"},
    {ButtonShopType::Gold, "Gold", "icon_coin"},
};

constexpr auto kOn = "On";
constexpr auto kOff = "Off";
constexpr float kRiseSeconds = 0.12f;
constexpr float kRestingScale = 0.88f;

AnimatorState Look(const char* name, const char* sprite, float seconds, float scale) {
  // Off stays at 0.88. On grows from 0.88 to 1, and the content rises with it from (0.88 - 1) * 60
  // = -7.2 to 0; halfway, the size is 0.94 and the offset -3.6.
  return {name, seconds, false,
          [face = Assets::GetSprite(sprite), scale](Node& tab, float progress) {
            tab.Get<Image>()->sprite = face;
            // Found by name and used without a test, so each animated tab needs a child called
            // "Content".
            Node& content = *tab.Find("Content");
            const float size = glm::mix(kRestingScale, scale, progress);
            content.SetScale(size);
            content.SetAnchoredPosition({0, (size - 1) * 60});
          }};
}

}  // namespace

ButtonShopController& AddShopTabs(Node& parent, ScrollView& scroller, const Place& place) {
  Node& node = AddNode(parent, "shopController", place);
  auto& bar = node.Add<ButtonShopController>();
  bar.scroller = scroller;
  bar.rectTransform = scroller.content;

  // The states receive the tab's node as an argument and keep nothing about it, so one controller
  // can serve them all.
  auto looks = std::make_shared<AnimatorController>();
  looks->layers.push_back(
      {{Look(kOff, "tab_off", 0, kRestingScale), Look(kOn, "tab_on", kRiseSeconds, 1)}, {}});

  constexpr float kShare = 1.0f / std::size(kTabs);
  for (float left = 0; const Tab& row : kTabs) {
    const Place slot{{{left, 0}, {left + kShare, 1}}, {{3, 0}, {-3, 0}}};
    left += kShare;
    Button& button = AddButton(node, std::string(row.caption) + "Tab", "tab_off", slot);
    button.showsState = false;
    Node& content = AddNode(button.GetNode(), "Content");
    AddImage(content, "Icon", row.icon, At(kLeft, {62, 0}, {72, 72}));
    AddLabel(content, "Label", row.caption, kLabelText.Sized(42), Fill({102, 10, 20, 10}));

    auto& tab = button.GetNode().Add<ButtonShop>();
    tab.controller = bar;
    tab.buttonShopType = row.type;
    tab.btn = button;
    tab.animator = button.GetNode().Add<Animator>(looks);
    tab.animator->unscaled = true;
    // These must equal the names of the animator's states, which is why both come from the same
    // constants.
    tab.strOn = kOn;
    tab.strOff = kOff;
    bar.lsButtonShops.emplace_back(tab);
  }
  return bar;
}

}  // namespace kestrum
