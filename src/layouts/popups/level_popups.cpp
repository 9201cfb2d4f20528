/*
 * Builds the banner that opens a level and the boxes that end or interrupt it. Each builder gets a
 * root node, lays out the pictures, labels and buttons under it, adds the component that runs the
 * popup, and stores in that component's fields the parts it works with. The lose and back-home
 * boxes go through one shared helper, so that their size, counters and close button agree. The
 * registration function at the end ties each builder to its template name.
 */
#include "layouts/popups/level_popups.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/back_home_box.h"
#include "game/popups/dialogue_rate.h"
#include "game/popups/lose_box.h"
#include "game/popups/popup_prepage_game.h"
#include "game/popups/win_streak_bar.h"
#include "game/popups/winbox.h"
#include "game/profile/use_profile.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/festive.h"
#include "layouts/popups/offer_parts.h"
#include "layouts/popups/popup_frame.h"
#include "layouts/shop/counter_bar.h"

namespace kestrum {
namespace {

// The rate box makes one button for each, numbered from 1.
constexpr int kStars = 5;
// Under every box.
constexpr int kIntroOrder = 10;
// Half its height is also used as its offset from the bottom, which sets the button's lower edge
// on the edge of its parent.
constexpr Vec2 kWideButton{440, kActionHeight};
// The back-home box opens over the lose box and covers it exactly.
constexpr Vec2 kDefeatSize{900, 980};

// Sets up its own canvas and dimmer instead of using the popup frame, so the root isn't hidden
// here as it is for the boxes.
void BuildLevelIntro(Node& root) {
  MakeOverlayCanvas(root, {SortingLayer::Popup, kIntroOrder});
  auto& intro = root.Add<PopupPrepageGame>();
  intro.canvasGroup = AddNode(root, "canvasGroup").Add<CanvasGroup>();
  AddBlocker(intro.canvasGroup->GetNode(), "Dim", kDim);

  Node& banner = AddNode(intro.canvasGroup->GetNode(), "parent", At(kCenter, {0, 40}));
  // At scale zero nothing of the banner can be seen until the scale is raised. The dimmer is its
  // sibling, not its child, so it isn't affected.
  banner.SetScale(0);
  AddRays(banner, At(kCenter, {0, 110}, Vec2(1200)));
  AddSparkles(banner, At(kCenter, {0, 110}, {860, 640}));
  AddImage(banner, "Mascot", "mascot", At(kCenter, {0, 170}));
  intro.parent = banner;
  intro.tvLevel = AddRibbon(banner, "", kCenter, {0, -80}, 620, "tvLevel");
  // The label's parent is the ribbon, so picture and text grow together: a width of 620 is shown
  // as 837.
  intro.tvLevel->GetNode().Parent()->SetScale(1.35f);
  intro.tingTing = AudioClip::Load("ting");
}

void BuildWinBox(Node& root) {
  Node& panel = BuildBarePopup(root, {900, 1160});
  AddRays(panel, At(kCenter, {0, -20}, Vec2(1400)));
  AddSparkles(panel, Fill({0, 160, 0, 280}));
  AddConfetti(panel, At(kCenter, {}, {200, 60}));
  AddRibbon(panel, "Level Complete!", kTop, {0, -75}, 840);
  // `side` gives place, size and tilt at once. For -1 the star is 156 wide at x -190, y -300,
  // turned by 16; for 0 it is 200 wide at x 0, y -255, and upright.
  for (const float side : {-1.0f, 1.0f, 0.0f}) {
    const bool middle = side == 0;
    AddImage(panel, "Star", "star_full",
             At(kTop, {side * 190, middle ? -255 : -300}, Vec2(middle ? 200 : 156)))
        .GetNode()
        .SetLocalRotation(RotationZ(side * -16));
  }
  AddImage(panel, "Mascot", "mascot", At(kCenter, {0, -30})).GetNode().Add<Bob>(10, 2);
  AddLabel(panel, "Message", "What a lovely picture!", kButtonText, BottomBand(80, 210));
  AddBox<Winbox>(root, panel).nextButton = AddTextButton(
      panel, "nextButton", "Next", "btn_green", At(kBottom, {0, kActionHeight / 2}, kWideButton));
}

// The star buttons and their images go into two lists in the same order, so star `count` is at
// index `count - 1` in both.
void BuildRateBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"Rate Us", {900, 1040}, "btnClose"});
  auto& box = AddBox<DialogueRate>(root, frame.mainPanel);
  box.btnClose = frame.closeButton;
  AddImage(frame.body, "Mascot", "mascot", At(kTop, {0, -160}, Vec2(340))).GetNode().Add<Bob>(6, 2);
  AddLabel(frame.body, "Message", "Are you enjoying Kestrum?", kLabelText, TopBand(64, 338));
  AddLabel(frame.body, "Hint", "Tap a star to tell us.", kBodyText.Sized(38), TopBand(52, 402));

  Node& row = AddShelf(frame.body, "Stars", {130, 130}, TopBand(186, 478));
  // Index 0 is the empty star and index 1 the full one. The buttons below start with the empty
  // one.
  box.lstSprStar = {Assets::GetSprite("star_empty"), Assets::GetSprite("star_full")};
  for (int count = 1; count <= kStars; ++count) {
    Button& star = AddButton(row, fmt::format("Star_{}", count), "star_empty", {});
    // `count` is copied, so that each star reports its own number from 1 to 5; a reference would
    // point to a loop variable that is gone by the time of the click. `box` refers to the
    // component itself.
    star.onClick.Connect(box, [&box, count] { box.ClickStar(count); });
    box.lstBtnStar.emplace_back(star);
    box.lstImgStar.emplace_back(star.GetNode().Get<Image>());
  }
  box.btnConfirm = AddTextButton(frame.body, "btnConfirm", "Rate", "btn_green",
                                 At(kBottom, {0, kActionHeight / 2}, kWideButton));
}

// A box under the player's counters.
template <class Box>
std::pair<Box&, PopupFrame> BuildDefeatBox(Node& root, std::string title, std::string titleName) {
  // The height of the counters is passed as headroom, so that a small screen shrinks the popup
  // enough to show them too.
  const PopupFrame frame = BuildPopupFrame(
      root, {std::move(title), kDefeatSize, "btnClose", std::move(titleName), kCoinHeartBarSize.y});
  auto& box = AddBox<Box>(root, frame.mainPanel);
  box.btnClose = frame.closeButton;
  // The bar's centre is half its height above the ribbon's top, so it fills exactly the headroom
  // asked for above.
  box.coinHeartBar =
      AddCoinHeartBar(frame.mainPanel, kTop, {0, kRibbonOverhang + kCoinHeartBarSize.y / 2});
  return {box, frame};
}

void BuildLoseBox(Node& root) {
  // The pair holds a reference to the box, so `const` doesn't stop the lines below from setting
  // its fields.
  const auto [box, frame] = BuildDefeatBox<LoseBox>(root, "Level Failed", "Title");
  Node& stage = AddImage(frame.body, "Stage", "panel_inset", TopBand(450, 6)).GetNode();
  AddImage(stage, "Mascot", "mascot_sad", At(kCenter)).GetNode().Add<Bob>(5, 3);
  AddLabel(frame.body, "Message", "So close!", kLabelText.Sized(56), TopBand(72, 476));
  AddLabel(frame.body, "Hint", "Revive to keep playing.", kBodyText, TopBand(60, 548));
  box.btnReviveByCoin =
      AddCoinButton(frame.body, "btnReviveByCoin", std::to_string(LoseBox::kRevivePrice)).button;
  box.btnAdsRevive = AddVideoButton(frame.body, "btnAdsRevive", "Free").button;
}

void AddStreak(Node& body, BackHomeBox& box) {
  // Both ends count: a highest streak of 5 would give six slots, numbered 0 to 5.
  constexpr int kLongestStreak = UseProfile::kWinStreak.highest;
  AddLabel(body, "Streak", "Win Streak", kLabelText.Sized(42), TopBand(56, 388));
  Node& row = AddShelf(body, "Steps", {106, 106}, TopBand(156, 450));
  for (int step = 0; step <= kLongestStreak; ++step) {
    Image& slot = AddImage(row, "Slot", "circle", {});
    slot.color = {Vec3(kSoftInk), 0.3f};
    Image& light = AddImage(slot.GetNode(), fmt::format("Bar_{}", step), "btn_round_honey",
                            Fill({-4, -4, -4, -8}));
    // Each light starts switched off, which leaves just the faded circle of the slot in view.
    light.GetNode().SetActive(false);
    // A child of the slot and not of the light, or the number would vanish whenever the light is
    // off.
    AddLabel(slot.GetNode(), "Number", std::to_string(step), kButtonText, Fill({.bottom = 4}));
    auto& bar = light.GetNode().Add<WinStreakBar>();
    bar.image = light;
    box.lsProgesst.emplace_back(bar);
  }
}

void BuildBackHomeBox(Node& root) {
  const auto [box, frame] = BuildDefeatBox<BackHomeBox>(root, "Give Up?", "tvTitler");
  box.tvTitler = frame.title;
  // The same label as the one in the counters, not a second one. It needs `coinHeartBar`, which
  // BuildDefeatBox has already set.
  box.tvCoin = box.coinHeartBar->tvCoin;
  Node& heart =
      AddImage(frame.body, "Heart", "heart_full", At(kTop, {0, -122}, Vec2(230))).GetNode();
  // The cost is a child of the heart, so it moves along with it.
  heart.Add<Bob>(5, 2);
  AddLabel(heart, "Cost", "-1", kTitleText.Sized(84), Fill({.bottom = 20}));
  AddLabel(frame.body, "Message", "You will lose a heart\nand your win streak.", kBodyText,
           TopBand(120, 246));
  AddStreak(frame.body, box);

  const ActionButton restart = AddActionButton(
      frame.body, {"btnReset", "btn_green", "icon_restart", "Retry", "tvBtnReset"}, Side::Left);
  restart.button.onClick.Connect(&box, &BackHomeBox::ResetScene);
  box.tvBtnReset = restart.caption;
  AddActionButton(frame.body, {"btnHome", "btn_coral", "icon_home", "Leave"}, Side::Right)
      .button.onClick.Connect(&box, &BackHomeBox::BackHome);
}

}  // namespace

// The builders can't be reached from outside this file, so a new one has to be listed here to be
// of use.
void RegisterLevelPopups() {
  RegisterTemplate(kLevelIntro, BuildLevelIntro);
  RegisterTemplate(PathPrefabs::WIN_BOX, BuildWinBox);
  RegisterTemplate(PathPrefabs::RATE_GAME_BOX, BuildRateBox);
  RegisterTemplate(PathPrefabs::LOSE_BOX, BuildLoseBox);
  RegisterTemplate(PathPrefabs::BACK_HOME_BOX, BuildBackHomeBox);
}

}  // namespace kestrum
