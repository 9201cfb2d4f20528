/*
 * Builds the band along the top of the play screen: two round buttons on the left, the level's
 * title and progress in the middle, the hint button on the right. AddHud puts the parts together,
 * raises the sorting order of their texts in one pass at the end, and returns references for the
 * scene to wire up.
 */
#include "layouts/play/hud.h"

#include "engine/scene/template.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/bar_percent.h"
#include "game/puzzle/booster_hint.h"
#include "game/puzzle/hand_hint.h"

namespace kestrum {
namespace {

// Of the buttons' centres, from the middle of the band.
constexpr float kButtonLine = -6;
// With centres at 88 and 224 the two buttons cover 24 to 152 and 160 to 288, which leaves 8
// between them.
constexpr Vec2 kRoundButton{128, 128};
// On a band 1080 wide this covers 310 to 770, between the home button's end at 288 and the hint
// button's start at 804.
constexpr Vec2 kProgressSize{460, 148};
// From the top left of the hand's sprite.
constexpr Vec2 kFingertip{52, 12};

// Walks the whole subtree, so it must run once the band is complete; a text added afterwards would
// keep its own order.
void RaiseTexts(Node& node) {
  if (auto* text = node.Get<Text>()) text->sorting = {.order = kHudTextOrder};
  for (Node& child : node.Children()) RaiseTexts(child);
}

BarPercent& AddBarPercent(Node& parent) {
  auto& bar = AddNode(parent, "barPercent").Add<BarPercent>();
  Node& counter =
      AddImage(bar.GetNode(), "Counter", "pill", At(kTopRight, {-98, -42}, {196, 68})).GetNode();
  AddImage(counter, "Icon", "icon_piece", At(kLeft, {24, 2}, {78, 78}));
  bar.tvNumPieces = AddLabel(counter, "tvNumPieces", "", kLabelText.Sized(40).Colored(kCream),
                             Fill({.left = 62, .right = 16}));

  Node& back = AddImage(bar.GetNode(), "Bar", "bar_back", At(kBottom, {0, 30})).GetNode();
  bar.amount = AddImage(back, "amount", "bar_fill", At(kCenter));
  // Drawn in part by fillAmount, which starts at 0 for an empty bar.
  bar.amount->filled = true;
  bar.amount->fillAmount = 0;
  bar.sfxComplete = AudioClip::Load("layer");
  return bar;
}

void BuildHand(Node& root) {
  auto& hand = root.Add<HandHint>();
  hand.img = AddImage(root, "img", "hand", At(kCenter));
  // The fingertip is measured downwards from the top, a pivot upwards from the bottom, hence the 1
  // - y. On a sprite of 104 by 120 the tip is (0.5, 0.1) and the pivot (0.5, 0.9). Placing the
  // hand at a point then puts its fingertip there.
  const Vec2 tip = kFingertip / hand.img->sprite->size;
  hand.img->GetNode().SetPivot({tip.x, 1 - tip.y});
}

BoosterHint& AddBoosterHint(Node& parent) {
  auto& hint = AddNode(parent, "boosterHint", At(kRight, {-152, kButtonLine}, {248, 132}))
                   .Add<BoosterHint>();
  hint.btnHint_Booster = AddButton(hint.GetNode(), "btnHint_Booster", "btn_teal", Fill());
  Node& button = hint.btnHint_Booster->GetNode();
  AddImage(button, "Icon", "icon_hint", At(kLeft, {62, 10}, {92, 92}));
  AddLabel(button, "Label", "Hint", kButtonText.Sized(48), Fill({104, 10, 26, 30}));

  // Beside the button and not in it, so that the count stays bright while the button is dull.
  const Place corner = At(kTopRight, {-20, -6}, {68, 68});
  hint.objNum = AddImage(hint.GetNode(), "objNum", "badge", corner).GetNode();
  hint.tvNum = AddLabel(*hint.objNum, "tvNum", "", kLabelText.Sized(40).Colored(kWhite),
                        Fill({9, 6, 9, 10}));
  hint.objAds =
      AddImage(hint.GetNode(), "objAds", "icon_ad", At(kTopRight, {-18, -4}, {80, 80})).GetNode();
  // The count and the ad badge share one corner, so both start hidden and should not be shown
  // together.
  hint.objNum->SetActive(false);
  hint.objAds->SetActive(false);
  hint.handTut = MakeTemplate("HandHint", BuildHand);
  return hint;
}

}  // namespace

Hud AddHud(Node& parent) {
  Node& band = AddNode(parent, "Hud", TopBand(kHudHeight));
  Node& progress = AddNode(band, "Progress", At(kCenter, {0, 0}, kProgressSize));
  // Read once, while the HUD is built.
  const std::string title = fmt::format("Level {}", UseProfile::LevelEggChest());
  // Settings is outermost, since the tutorial hides the home button.
  const Hud hud{
      .settinBtn = AddIconButton(band, "settinBtn", "icon_settings", "btn_round_honey",
                                 At(kLeft, {88, kButtonLine}, kRoundButton)),
      .homeBtn = AddIconButton(band, "homeBtn", "icon_home", "btn_round_coral",
                               At(kLeft, {224, kButtonLine}, kRoundButton)),
      .tvLevel = AddLabel(progress, "tvLevel", title, kTitleText.Sized(54),
                          At(kTopLeft, {124, -42}, {236, 84})),
      .barPercent = AddBarPercent(progress),
      .boosterHint = AddBoosterHint(band),
  };
  hud.tvLevel.alignment = kLeft;
  RaiseTexts(band);
  return hud;
}

}  // namespace kestrum
