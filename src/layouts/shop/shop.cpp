/*
 * Builds one popup with two pages in the same main panel: the shop, run by ShopBox, and the list
 * of packs, run by InappBox. Both components sit on the root, and each page has its own counters
 * and close button. The shop page stacks three sections in a scroller, at heights taken from
 * ButtonShopController, so that the tabs and the contents agree. Its cards are collected in two
 * lists, one for free gifts and one for video and coin cards. The catalogue must be ready before
 * BuildShop runs, because several cards are made from its packs.
 */
#include "layouts/shop/shop.h"

#include "engine/scene/template.h"
#include "game/framework/path_prefabs.h"
#include "game/scenes/inapp_box.h"
#include "game/scenes/shop_box.h"
#include "layouts/popups/popup_frame.h"
#include "layouts/shop/cards.h"
#include "layouts/shop/catalogue.h"
#include "layouts/shop/counter_bar.h"
#include "layouts/shop/tabs.h"

namespace kestrum {
namespace {

constexpr Vec2 kShopSize{1020, 1720};
// Above a page's panel, for the counters and the top of the ribbon.
constexpr float kHeadroom = 212;
constexpr float kPanelSide = 44;
constexpr float kPanelBottom = 58;
constexpr float kTabsTop = 100;
constexpr float kTabsHeight = 110;

constexpr float kShelfSide = 16;
constexpr float kHeadingHeight = 92;
constexpr float kGap = 6;
// The tabs follow the scrolling only while this is from one viewport to 160 more than that.
constexpr float kGoldHeight = 1372;

struct Page {
  Node& node;
  Node& panel;
  CoinHeartBar& bar;
  Button& close;
};

// The counters over a titled panel.
Page AddPage(Node& mainPanel, std::string name, std::string title, float height) {
  // The height includes the headroom: a page of 1720 has a panel of 1720 - 212 = 1508.
  Node& page = AddNode(mainPanel, std::move(name), At(kCenter, {}, {kShopSize.x, height}));
  Node& panel = AddImage(page, "Panel", "panel", Fill({.top = kHeadroom})).GetNode();
  AddRibbon(panel, std::move(title), kTop, {0, -11}, 620);
  // The bar's centre lies half its height below the page's top, so it fills the first 140 of the
  // 212 units of headroom.
  return {page, panel, AddCoinHeartBar(page, kTop, {0, -kCoinHeartBarSize.y / 2}),
          AddIconButton(panel, "btnClose", "icon_close", "btn_round_coral",
                        At(kTopRight, {-46, -26}, {116, 116}))};
}

// One of `count` places side by side, `top` below the top of the parent.
Place Slot(int index, int count, float top, float height = kCardHeight) {
  // The width is split by anchors, and each place gives up half a gap on both sides, so neighbours
  // are 6 apart. For index 1 of 3, with top 92 and height 384, the place runs from one third to
  // two thirds of the parent and from 92 to 476 below its top.
  const float share = 1.0f / static_cast<float>(count);
  const float left = share * static_cast<float>(index);
  return {{{left, 1}, {left + share, 1}}, {{kGap / 2, -top - height}, {-kGap / 2, -top}}};
}

Place PackRow(int index, float top) {
  // Rows repeat every 190 + 6 = 196 units, so the third one starts 392 below `top`.
  return Slot(0, 1, top + static_cast<float>(index) * (kPackRowHeight + kGap), kPackRowHeight);
}

Node& AddHeading(Node& section, std::string title, float top) {
  // 80 high and starting 12 down, the heading ends exactly kHeadingHeight below `top`, where the
  // cards begin.
  Node& heading = AddNode(section, "Heading", TopBand(kHeadingHeight - 12, top + 12, 14));
  AddLabel(heading, "Title", std::move(title), kLabelText.Sized(50), Fill()).alignment = kLeft;
  return heading;
}

Text& AddCountdown(Node& heading, std::string name) {
  Text& text = AddLabel(heading, std::move(name), " ", kLabelText.Sized(34).Colored(kPlum),
                        At(kRight, {-200, 0}, {400, 60}));
  text.alignment = kRight;
  return text;
}

// Two headings and two rows of cards take 2 * (92 + 384) = 952, which must fit between kGiftTop
// and kBoosterTop or the cards run into the boosters.
void StockGifts(Node& section, ShopBox& shop) {
  using enum GiftType;
  shop.tvCountTime = AddCountdown(AddHeading(section, "Daily Gifts", 0), "tvCountTime");
  const Offer daily[] = {
      {"Hint", {Hint_Booster, 1}}, {"Heart", {Heart, 1}}, {"Freeze", {Freeze_Booster, 1}}};
  constexpr float kHeight = 384;
  for (int i = 0; const Offer& offer : daily) {
    shop.lsPackInShopFree.emplace_back(
        AddFreeCard(section, offer, Slot(i++, 3, kHeadingHeight, kHeight)));
  }

  constexpr float kVideosTop = kHeadingHeight + kHeight;
  AddHeading(section, "Watch 3 Videos", kVideosTop);
  const std::pair<Offer, ActionWatchVideo> videos[] = {
      {{"Heart", {Heart, 1}}, ActionWatchVideo::HeartInHearPopup},
      {{"TNT", {TNT_Booster, 1}}, ActionWatchVideo::TNT_Booster},
      {{"Rocket", {Rocket_Booster, 1}}, ActionWatchVideo::Rocket_Booster}};
  for (int i = 0; const auto& [offer, placement] : videos) {
    shop.lsPackInShops.emplace_back(AddVideoCard(
        section, offer, placement, Slot(i++, 3, kVideosTop + kHeadingHeight, kHeight)));
  }
}

// Copies the shop's tab controller to the card, so shop.shopController must be set before any coin
// card is stocked.
void Sell(ShopBox& shop, PackInShopCoin& card) {
  card.buttonShopController = shop.shopController;
  shop.lsPackInShops.emplace_back(card);
}

// The heading and its cards take 92 + 410 = 502, which must fit between kBoosterTop and kGoldTop.
void StockBoosters(Node& section, ShopBox& shop) {
  using enum GiftType;
  AddHeading(section, "Boosters", 0);
  const std::pair<Offer, int> boosters[] = {{{"TNT", {TNT_Booster, 1}}, 150},
                                            {{"Rocket", {Rocket_Booster, 1}}, 200},
                                            {{"Freeze", {Freeze_Booster, 1}}, 300},
                                            {{"Atom", {Atom_Booster, 1}}, 700}};
  for (int i = 0; const auto& [offer, price] : boosters) {
    Sell(shop, AddCoinCard(section, offer, price, Slot(i++, 4, kHeadingHeight)));
  }
}

void StockGold(Node& section, ShopBox& shop) {
  using enum TypePackIAP;
  constexpr float kHeight = 390;
  shop.tvCountTime_2 = AddCountdown(AddHeading(section, "Gold", 0), "tvCountTime_2");
  PackFreeInShop& daily =
      AddFreeCard(section, OfferOf(*PackForSale(CoinPacks_1)), Slot(0, 2, kHeadingHeight, kHeight));
  // AddFreeCard sets the gift alone; the kind of pack is added here, and for the video card below.
  daily.typePackIAP = CoinPacks_1;
  shop.lsPackInShopFree.emplace_back(daily);
  PackInShopAds& videos = AddVideoCard(section, OfferOf(*PackForSale(CoinPacks_2)),
                                       ActionWatchVideo::None, Slot(1, 2, kHeadingHeight, kHeight));
  videos.typePackIAP = CoinPacks_2;
  shop.lsPackInShops.emplace_back(videos);

  constexpr float kPacksTop = kHeadingHeight + kHeight;
  AddHeading(section, "Packs", kPacksTop);
  // Listed by rising catalogue price: 900, 1000, 1500 and 2400. The first row starts at 574 and
  // the fourth ends at 574 + 3 * 196 + 190 = 1352, inside the 1372 of kGoldHeight; a fifth would
  // not fit.
  for (int i = 0; const TypePackIAP type : {BoomPacks, FirePacks, ImmortalPacks, PremiumPacks}) {
    Sell(shop, AddPackCard(section, type, PackRow(i++, kPacksTop + kHeadingHeight)));
  }
}

Node& AddShopPage(Node& mainPanel, ShopBox& shop) {
  const Page page = AddPage(mainPanel, "shopPage", "Shop", kShopSize.y);
  shop.coinHeartBar = page.bar;
  shop.btnClose = page.close;

  // The inset is 1508 - 210 - 58 = 1240 high and the scroller in it 1228, so kGoldHeight has to
  // stay between 1228 and 1388. A change to the page, the tabs or these margins moves that range.
  const Place well = Fill({kPanelSide, kTabsTop + kTabsHeight, kPanelSide, kPanelBottom});
  Node& inset = AddImage(page.panel, "Inset", "panel_inset", well).GetNode();
  ScrollView& scroller = AddScrollView(inset, "scroller", Axis::Vertical, Fill({0, 6, 0, 6}));
  // Has to come before the sections are stocked, because Sell reads it.
  shop.shopController =
      AddShopTabs(page.panel, scroller, TopBand(kTabsHeight, kTabsTop, kPanelSide + 36));

  using Tabs = ButtonShopController;
  Node& content = *scroller.content;
  // The content ends with the gold section. This must follow kGoldTop and kGoldHeight, or the end
  // of the list could not be scrolled to properly.
  content.SetSizeDelta({0, Tabs::kGoldTop + kGoldHeight});
  const auto section = [&](const char* name, float top, float bottom) -> Node& {
    return AddNode(content, name, TopBand(bottom - top, top, kShelfSide));
  };
  StockGifts(section("Gift", Tabs::kGiftTop, Tabs::kBoosterTop), shop);
  StockBoosters(section("Booster", Tabs::kBoosterTop, Tabs::kGoldTop), shop);
  StockGold(section("Gold", Tabs::kGoldTop, Tabs::kGoldTop + kGoldHeight), shop);
  return page.node;
}

Node& AddPacksPage(Node& mainPanel, InappBox& box) {
  using enum TypePackIAP;
  constexpr TypePackIAP kPacks[] = {SupportPacks, ImmortalPacks, RemoveAds};
  constexpr float kInsetTop = 110;
  // The height follows the number of packs: 3 * 196 + 2 * 16 = 620, which makes the page 212 + 110
  // + 620 + 58 = 1000 high. Adding a kind to kPacks makes both grow.
  constexpr float kInsetHeight = std::size(kPacks) * (kPackRowHeight + kGap) + 2 * kShelfSide;
  const Page page =
      AddPage(mainPanel, "packsPage", "Packs", kHeadroom + kInsetTop + kInsetHeight + kPanelBottom);
  box.coinHeartBar = page.bar;
  box.btnClose = page.close;

  Node& inset =
      AddImage(page.panel, "Inset", "panel_inset", TopBand(kInsetHeight, kInsetTop, kPanelSide))
          .GetNode();
  Node& list = AddNode(inset, "List", Fill({kShelfSide, 0, kShelfSide, 0}));
  for (int i = 0; const TypePackIAP type : kPacks) {
    // The first row starts at 22 and the third ends at 22 + 2 * 196 + 190 = 604, leaving 16 below
    // it.
    box.lsPackItem.emplace_back(AddPackItem(list, type, PackRow(i++, kShelfSide + kGap)));
  }
  return page.node;
}

void BuildShop(Node& root) {
  Node& mainPanel = BuildBarePopup(root, kShopSize);
  auto& shop = AddBox<ShopBox>(root, mainPanel);
  auto& packs = AddBox<InappBox>(root, mainPanel);
  packs.shop = shop;
  packs.shopPage = AddShopPage(mainPanel, shop);
  packs.packsPage = AddPacksPage(mainPanel, packs);
  // Both pages share the main panel, so one must be off. The popup starts as the shop, with the
  // pack list's page hidden and its component disabled.
  packs.packsPage->SetActive(false);
  packs.SetEnabled(false);
}

}  // namespace

void RegisterShop() { RegisterTemplate(PathPrefabs::SHOP_BOX, BuildShop); }

}  // namespace kestrum
