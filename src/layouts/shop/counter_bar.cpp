/*
 * Builds the bar with the heart and coin counters and passes its parts to a CoinHeartBar. Both
 * counters come from one helper, which makes a pill-shaped button with an icon, a plus and an
 * empty label. The heart's timer is a separate tag below.
 */
#include "layouts/shop/counter_bar.h"

#include "engine/assets/assets.h"

namespace kestrum {
namespace {

constexpr Vec2 kCounterSize{340, 84};
constexpr float kCounterDrop = 52;
// From the middle of the bar to the middle of a counter.
constexpr float kCounterShift = 208;

struct Counter {
  Button& button;
  Image& icon;
  Text& count;
};

// The whole counter is the button; the plus on it only says so.
Counter AddCounter(Node& bar, const std::string& what, std::string_view icon, float x) {
  Button& button = AddButton(bar, "btn" + what, "pill", At(kTop, {x, -kCounterDrop}, kCounterSize));
  Node& pill = button.GetNode();
  Node& plus = AddImage(pill, "Plus", "btn_round_teal", At(kRight, {-36, -2}, {88, 88})).GetNode();
  AddImage(plus, "Icon", "icon_plus", At(kCenter, {0, 4}, {52, 52}));
  // Braced values are evaluated from left to right, so the icon is added before the label.
  return {button, AddImage(pill, "icon" + what, icon, At(kLeft, {28, 0}, {108, 108})),
          AddLabel(pill, "tv" + what, "", kButtonText.Sized(48), Fill({88, 8, 88, 8}))};
}

}  // namespace

CoinHeartBar& AddCoinHeartBar(Node& parent, Vec2 anchor, Vec2 offset) {
  Node& node = AddNode(parent, "coinHeartBar", At(anchor, offset, kCoinHeartBarSize));
  // Each pill is 340 wide around 208, covering 38 to 378 on its side of the middle, with 76
  // between the two.
  const Counter hearts = AddCounter(node, "Heart", "heart_full", -kCounterShift);
  const Counter coins = AddCounter(node, "Coin", "icon_coin", kCounterShift);
  // Its top is at 140 - 52 = 88, while the pill ends at 52 + 42 = 94, so the tag overlaps the pill
  // by 6.
  Image& tag =
      AddImage(node, "panelTime", "round_rect", At(kBottom, {-kCounterShift, 26}, {170, 52}));
  tag.color = kCream;

  auto& bar = node.Add<CoinHeartBar>();
  bar.tvCoin = coins.count;
  bar.btnCoin = coins.button;
  bar.tvHeart = hearts.count;
  bar.btnHeart = hearts.button;
  bar.iconHeart = hearts.icon;
  // Remembers the sprite the icon starts with, since the same image can also show unlimitHeart.
  bar.normalHeart = hearts.icon.sprite;
  bar.unlimitHeart = Assets::GetSprite("gift_heart_unlimit");
  bar.panelTime = tag.GetNode();
  bar.tvCoolDownHeart =
      AddLabel(tag.GetNode(), "tvCoolDownHeart", "", kLabelText.Sized(34), Fill({16, 4, 16, 4}));
  return bar;
}

}  // namespace kestrum
