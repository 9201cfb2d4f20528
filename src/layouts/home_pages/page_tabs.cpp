/*
 * Builds the row of page tabs and the motion that lifts the selected one. The tabs all go through
 * AddTab, which makes the button, icon and label and gives the chosen tab class its button and an
 * animator. The animator's kNormal and kSelected states play the sink and the rise, and both draw
 * through Pose, which sets face, height and icon from one number.
 */
#include "layouts/home_pages/page_tabs.h"

#include "engine/assets/assets.h"
#include "engine/tweens/ease.h"
#include "layouts/widgets.h"

namespace kestrum {
namespace {

constexpr int kTabCount = 3;
constexpr float kRestingHeight = 160;
constexpr float kTurnSeconds = 0.25f;
constexpr float kIconHeight = 104;

// `raised` is 0 at rest and 1 when selected.
void Pose(Node& tab, const SpritePtr& face, float raised) {
  tab.Get<Image>()->sprite = face;
  // The tab is 160 high at rest and 184 when raised.
  tab.SetOffsets(tab.OffsetMin(), {tab.OffsetMax().x, kRestingHeight + 24 * raised});
  Node& icon = *tab.Find("Icon");
  // The icon grows to 1.4 times its size and climbs from 104 to 138.
  icon.SetScale(1 + 0.4f * raised);
  icon.SetAnchoredPosition({0, kIconHeight + 34 * raised});
}

AnimatorControllerPtr TabMotion() {
  const auto sink = [face = Assets::GetSprite("tab_off")](Node& tab, float progress) {
    Pose(tab, face, 1 - Eased(Ease::OutQuad, progress));
  };
  const auto rise = [face = Assets::GetSprite("tab_on")](Node& tab, float progress) {
    // OutBack overshoots, so the tab rises a little past its raised height before it settles.
    Pose(tab, face, Eased(Ease::OutBack, progress));
  };
  constexpr auto kNormal = MenuTabButton::kNormal;
  constexpr auto kSelected = MenuTabButton::kSelected;
  auto motion = std::make_shared<AnimatorController>();
  // Rest has no motion, so it leaves a tab as it was built.
  motion->layers.push_back({{{"Rest", 0, false, nullptr},
                             {kNormal, kTurnSeconds, false, sink},
                             {kSelected, kTurnSeconds, false, rise}},
                            {{kNormal, kNormal}, {kSelected, kSelected}}});
  return motion;
}

template <class Tab>
Ref<MenuTabButton> AddTab(Node& bar, ButtonType type, const std::string& caption,
                          const char* icon) {
  const auto page = static_cast<float>(HomeScene::NumberPage(type));
  // Page number 1 spans from one third to two thirds of the bar, less 4 units at both ends, which
  // leaves 8 between neighbours.
  const Place slot{{{page / kTabCount, 0}, {(page + 1) / kTabCount, 0}},
                   {{4, 0}, {-4, kRestingHeight}}};
  Button& button = AddButton(bar, caption + "Tab", "tab_off", slot);
  button.showsState = false;
  Node& node = button.GetNode();
  AddImage(node, "Icon", icon, At(kBottom, {0, kIconHeight}, Vec2(96)));
  AddLabel(node, "Label", caption, kLabelText.Sized(40), BottomBand(52, 6));

  auto& tab = node.Add<Tab>();
  tab.buttonType = type;
  tab.button = button;
  tab.animator = node.Add<Animator>(TabMotion());
  tab.animator->unscaled = true;
  return tab;
}

}  // namespace

std::vector<Ref<MenuTabButton>> AddPageTabs(Node& canvas) {
  AddImage(canvas, "Footer", "white", BottomBand(kBannerHeight)).color = kInk;
  Node& bar = AddNode(canvas, "Tabs", BottomBand(kTabBarHeight, kBannerHeight, 16));
  // The order here does not place the tabs; their page numbers do.
  return {AddTab<ShopTabButton>(bar, ButtonType::ShopButton, "Shop", "icon_shop"),
          AddTab<HomeTabButton>(bar, ButtonType::HomeButton, "Home", "icon_house"),
          AddTab<RankTabButton>(bar, ButtonType::RankButton, "Rank", "icon_trophy")};
}

}  // namespace kestrum
