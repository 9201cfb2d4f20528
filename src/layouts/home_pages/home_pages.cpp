/*
 * Builds one box with three pages side by side on a strip, and moves the strip to turn between
 * them. ShowHomePages makes the box when there is none and then brings it to the top. OnAwake
 * initialises the counter bar and the pages and ties the tabs' clicks to TurnTo; OnStart picks the
 * home page without a slide. The places of the pages and the offset of the strip both come from
 * HomeScene::NumberPage, so they stay in agreement.
 */
#include "layouts/home_pages/home_pages.h"

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tweens/node_tweens.h"
#include "game/popups/box_controller.h"
#include "game/presentation/sound_components.h"
#include "layouts/home_pages/page_tabs.h"
#include "layouts/home_pages/pages.h"
#include "layouts/popups/popup_frame.h"
#include "layouts/shop/counter_bar.h"

namespace kestrum {
namespace {

constexpr float kHeaderHeight = 170;
constexpr float kSlideSeconds = 0.3f;

// Starts the pages and binds the tabs to them.
class HomePages final : public BaseBox {
 public:
  static inline Ref<HomePages> instance;

  Ref<CoinHeartBar> coinHeartBar;
  // Holds the pages side by side.
  Ref<Node> strip;
  std::vector<Ref<SceneBase>> pages;
  std::vector<Ref<MenuTabButton>> tabs;

 private:
  void OnAwake() override {
    coinHeartBar->Init();
    for (const Ref<SceneBase> page : pages) page->Init();
    for (const Ref<MenuTabButton> tab : tabs) {
      tab->Init(Scenes::FindActive<HomeScene>());
      tab->button->onClick.Connect(this, [this, tab] { TurnTo(tab->buttonType, kSlideSeconds); });
    }
  }

  void OnStart() override { TurnTo(ButtonType::HomeButton, 0); }

  void TurnTo(ButtonType type, float seconds) {
    for (const Ref<MenuTabButton> tab : tabs) {
      if (tab->buttonType == type) {
        tab->GetSelected();
      } else if (tab->isSelected) {
        // A tab already at rest is not told to go back again.
        tab->GetBackToNormal();
      }
    }
    // Page number 2 lies two canvas widths to the right, so the strip moves two widths left to
    // bring it into view.
    const float x = -Canvas::kWidth * static_cast<float>(HomeScene::NumberPage(type));
    // A quick second tap would otherwise leave two tweens pulling at the strip.
    Tween::KillAll(strip);
    TweenAnchoredPosition(*strip, {x, 0}, seconds).Unscaled();
  }
};

Node& AddPage(Node& strip, std::string name, ButtonType type) {
  const float x = Canvas::kWidth * static_cast<float>(HomeScene::NumberPage(type));
  // Opposite insets shift the page sideways and keep its width.
  return AddNode(strip, std::move(name), Fill({.left = x, .right = -x}));
}

void CloseOnClick(Button& button, BaseBox& box) {
  button.GetNode().Add<PlaySoundOnClick>().sound = AudioClip::Load("click");
  button.onClick.Connect(&box, &BaseBox::Close);
}

void BuildHomePages(Node& root) {
  // Inactive while it is built, because OnAwake uses the counter bar, pages and tabs that are
  // assigned further down.
  root.SetActive(false);
  MakeOverlayCanvas(root, {SortingLayer::Popup, BoxController::BASE_INDEX_LAYER});
  AddBackground(root, "bg_home").raycastTarget = true;
  auto& box = root.Add<HomePages>();
  box.isPopup = true;

  Node& window =
      AddNode(root, "Pages", Fill({.top = kHeaderHeight, .bottom = kBannerHeight + kTabBarHeight}));
  Node& strip = AddNode(window, "strip");
  MainSceneController& home = BuildMainPage(AddPage(strip, "MainPage", ButtonType::HomeButton));
  box.strip = strip;
  box.pages = {home, BuildShopPage(AddPage(strip, "ShopPage", ButtonType::ShopButton)),
               BuildRankPage(AddPage(strip, "RankPage", ButtonType::RankButton))};
  box.tabs = AddPageTabs(root);
  // The centre is half the bar's height above the header's lower edge, so the bar rests on that
  // edge.
  box.coinHeartBar = AddCoinHeartBar(root, kTop, {-60, -kHeaderHeight + kCoinHeartBarSize.y / 2});

  CloseOnClick(AddIconButton(root, "btnClose", "icon_close", "btn_round_coral",
                             At(kTopRight, {-90, -84}, Vec2(116))),
               box);
  // The game lies beneath the pages.
  CloseOnClick(*home.btnHome, box);
}

}  // namespace

void ShowHomePages() {
  if (!HomePages::instance) {
    HomePages::instance = Instantiate<HomePages>(MakeTemplate("HomePages", BuildHomePages));
  }
  HomePages::instance->ShowOnTop();
}

}  // namespace kestrum
