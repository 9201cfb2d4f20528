/*
 * Builds the main, shop and leaderboard pages as node trees and hands the nodes that change later
 * to a controller placed on the page itself. The shop and the leaderboard share a titled panel
 * with a scrolling list, and the leaderboard's template rows and the player's own row share one
 * row filler. Offers, gifts, names and avatars are fixed here as data for the controllers.
 * Siblings added later lie over earlier ones, so the order of the Add calls is also the drawing
 * order.
 */
#include "layouts/home_pages/pages.h"

#include "engine/assets/assets.h"
#include "game/profile/random_watch_video.h"
#include "game/scenes/rank_scene_controller.h"
#include "game/scenes/shop_scene_controller.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/festive.h"
#include "layouts/popups/popup_frame.h"
#include "layouts/shop/cards.h"
#include "layouts/shop/catalogue.h"

namespace kestrum {
namespace {

// The main page is drawn for this much room, and shrinks on a screen that has less.
constexpr Vec2 kMainPageSize{1080, 1340};
// A leaderboard row takes all of this width, while three shop cards share it at 880 / 3, about 293
// each.
constexpr float kListWidth = 880;
constexpr float kGap = 8;
constexpr float kRowHeight = 148;
// The sprites are numbered from 1, so avatar_1 to avatar_10 must exist.
constexpr int kAvatarCount = 10;
constexpr const char* kMedals[] = {"medal_gold", "medal_silver", "medal_bronze"};
constexpr const char* kNames[] = {"Amara", "Basil", "Clover", "Dario", "Elsie",  "Fern",
                                  "Gus",   "Hana",  "Ivo",    "Juno",  "Kiran",  "Linh",
                                  "Milo",  "Nadia", "Otto",   "Poppy", "Quincy", "Rosa"};

// A titled panel over the whole page, with a list that leaves `footer` free beneath it.
Node& AddListPanel(Node& page, std::string title, float footer = 0) {
  // The footer raises only the inset's lower edge: with 0 the inset ends 58 above the panel's
  // bottom, with the leaderboard's 164 it ends at 222.
  Node& panel = AddImage(page, "Panel", "panel", Fill({46, kRibbonOverhang + 4, 46, 30})).GetNode();
  Node& inset = AddImage(panel, "Inset", "panel_inset", Fill({40, 104, 40, 58 + footer})).GetNode();
  AddRibbon(panel, std::move(title), kTop, {0, -11}, 680);
  return *AddScrollView(inset, "List", Axis::Vertical, Fill({0, 6, 0, 6})).content;
}

RandomWatchVideo& AddGiftButton(Node& parent, const Place& place) {
  Node& node = AddNode(parent, "btnReward", place);
  AddRays(node, At(kCenter, {}, Vec2(380)), kWhite);
  auto& gift = node.Add<RandomWatchVideo>();
  gift.btnBuy = AddButton(node, "btnBuy", "btn_round_teal", Fill());
  Node& face = gift.btnBuy->GetNode();
  // Bob takes its rest position when it is created, so the icon must have its place before Bob is
  // added.
  AddImage(face, "Icon", "icon_gift", At(kCenter, {0, 16}, Vec2(140))).GetNode().Add<Bob>(5, 1.4f);
  AddLabel(face, "Label", "Gift", kButtonText.Sized(46), BottomBand(60, -14));
  // The band starts 68 below the node's lower edge and is 52 high, so the countdown's top stays 16
  // under the button.
  gift.tvCountTime =
      AddLabel(node, "tvCountTime", "", kButtonText.Sized(40), BottomBand(52, -68, -20));
  gift.lsRandomGifts = {{GiftType::Coin, 20},        {GiftType::Coin, 50},
                        {GiftType::Hint_Booster, 1}, {GiftType::Heart, 1},
                        {GiftType::TNT_Booster, 1},  {GiftType::Rocket_Booster, 1}};
  return gift;
}

// Gives `row` a LableRank and leaves its texts empty until Init fills them. The caller chooses the
// sprite and text style, which is all that sets the player's own row apart from the others.
LableRank& FillRankRow(Node& row, std::string_view sprite, const TextStyle& style) {
  Node& face =
      AddNode(AddImage(row, "Card", sprite, Fill()).GetNode(), "Face", Fill({0, 6, 0, 18}));
  auto& label = row.Add<LableRank>();
  label.tvRank = AddLabel(face, "tvRank", "", style, At(kLeft, {80, 0}, {72, 60}));
  label.avatar = AddImage(face, "avatar", "avatar", At(kLeft, {200, 0}, Vec2(104)));
  // The avatar ends at 200 + 52 = 252 and the score plate begins 136 + 105 = 241 from the right,
  // so a name keeps 24 and 29 clear of them.
  label.tvName = AddLabel(face, "tvName", "", style, Fill({276, 0, 270, 0}));
  label.tvName->alignment = kLeft;
  Node& plate = AddImage(face, "Score", "pill", At(kRight, {-136, 0}, {210, 76})).GetNode();
  AddImage(plate, "Star", "star_full", At(kLeft, {20, 2}, Vec2(84)));
  label.tvScore = AddLabel(plate, "tvScore", "", kButtonText.Sized(42), Fill({64, 6, 22, 8}));
  return label;
}

// Rows are made in the order of their ranks.
void BuildRankRow(Node& row) {
  Node& rank = FillRankRow(row, "card", kLabelText).tvRank->GetNode();
  // The index among the siblings stands for the rank, so the row must already be under the list
  // here, with no other node before it. Index 1 gets medal_silver; from index 3 on there is no
  // medal.
  const int place = row.SiblingIndex();
  if (place >= std::ssize(kMedals)) return;
  AddImage(*rank.Parent(), "Medal", kMedals[place], At(kLeft, {80, -8}, Vec2(116)));
  // The medal was added after the number and would cover it, so the number moves to the end.
  rank.SetAsLastSibling();
}

}  // namespace

MainSceneController& BuildMainPage(Node& page) {
  Node& fit = AddNode(page, "Fit", At(kCenter, {}, kMainPageSize));
  // Only the height counts, and the page must have its size by now. A page 1072 high gives 1072 /
  // 1340 = 0.8, and a taller one than 1340 stays at 1.
  fit.SetScale(std::min(1.0f, page.Size().y / kMainPageSize.y));
  AddImage(fit, "Logo", "logo", At(kTop, {0, -200}, {778, 380}));

  auto& controller = page.Add<MainSceneController>();
  AddRays(fit, At(kCenter, {0, -60}, Vec2(900)), kCream);
  Node& medal = AddImage(fit, "Medal", "level_on", At(kCenter, {0, -60}, {420, 440})).GetNode();
  medal.Add<Bob>(8, 3);
  AddImage(medal, "Piece", "icon_piece", At(kTop, {0, -110}));
  controller.tvLevel = AddLabel(medal, "tvLevel", "", kTitleText.Sized(200).Colored(kHoney),
                                Fill({40, 170, 40, 50}));
  controller.btnReward = AddGiftButton(fit, At(kLeft, {176, -40}, Vec2(190)));

  controller.btnHome = AddButton(fit, "btnHome", "btn_green", At(kBottom, {0, 190}, {560, 190}));
  controller.tvLevelBtn = AddLabel(controller.btnHome->GetNode(), "tvLevelBtn", "",
                                   kTitleText.Sized(76), Fill({30, 10, 30, 30}));
  return controller;
}

SceneBase& BuildShopPage(Node& page) {
  using enum GiftType;
  Node& list = AddListPanel(page, "Shop");
  constexpr float kCardsTop = kGap + kPackRowHeight;
  constexpr float kCardsHeight = 3 * kCardHeight;
  // The list is sized by hand, since the pack row and the grid are placed separately: gap, pack
  // row, three rows of cards, gap. A tenth card in the grid would need a fourth row here.
  list.SetSizeDelta({0, kCardsTop + kCardsHeight + kGap});
  Node& shelf = AddNode(list, "Cards", TopBand(kCardsHeight, kCardsTop));
  auto& grid = shelf.Add<GridLayout>();
  grid.cellSize = {kListWidth / 3, kCardHeight};
  grid.columns = 3;
  grid.alignment = kTop;
  const Place cell = At(kCenter, {}, grid.cellSize);

  auto& controller = page.Add<ShopSceneController>();
  // The pack card hangs on the list itself and the nine others on the grid, which lays them out in
  // this order, three to a row.
  controller.lsPackInShops = {
      AddPackCard(list, TypePackIAP::SupportPacks,
                  At(kTop, {0, -kGap - kPackRowHeight / 2}, {kListWidth, kPackRowHeight})),
      AddVideoCard(shelf, OfferOf(*PackForSale(TypePackIAP::CoinPacks_2)), ActionWatchVideo::None,
                   cell),
      AddVideoCard(shelf, {"TNT", {TNT_Booster, 1}}, ActionWatchVideo::TNT_Booster, cell),
      AddVideoCard(shelf, {"Rocket", {Rocket_Booster, 1}}, ActionWatchVideo::Rocket_Booster, cell),
      AddCoinCard(shelf, {"Hint", {Hint_Booster, 1}}, 100, cell),
      AddCoinCard(shelf, {"TNT", {TNT_Booster, 1}}, 150, cell),
      AddCoinCard(shelf, {"Rocket", {Rocket_Booster, 1}}, 200, cell),
      AddCoinCard(shelf, {"Freeze", {Freeze_Booster, 1}}, 300, cell),
      AddCoinCard(shelf, {"Atom", {Atom_Booster, 1}}, 700, cell),
      AddCoinCard(shelf, {"Hint Bundle", {Hint_Booster, 5}}, 450, cell),
  };
  // Relies on the hint bundle being the last entry; a card added after it would take the name
  // instead.
  controller.lsPackInShops.back()->GetNode().SetName("BuyHintBundle");
  return controller;
}

SceneBase& BuildRankPage(Node& page) {
  auto& controller = page.Add<RankSceneController>();
  // The footer keeps 148 + 2 * 8 = 164 free for the player's own row, which does not scroll with
  // the list.
  Node& list = AddListPanel(page, "Leaderboard", kRowHeight + 2 * kGap);
  AddFittedGrid(list, {kListWidth, kRowHeight}, 1).padding = {.top = kGap, .bottom = kGap};
  controller.parent = list;
  controller.lableRank = MakeTemplate("LableRank", BuildRankRow);
  controller.lsName.assign(std::begin(kNames), std::end(kNames));
  for (int i = 1; i <= kAvatarCount; ++i) {
    controller.fakeUser.push_back({.avatar = Assets::GetSprite(fmt::format("avatar_{}", i))});
  }

  // Found by the name that AddListPanel gives its panel, so the panel has to be built first. The
  // row reaches from 54 to 202 above the panel's bottom, 20 short of the inset.
  Node& own = AddNode(*page.Find("Panel"), "lableUser", BottomBand(kRowHeight, 54, 54));
  controller.lableUser = FillRankRow(own, "btn_teal", kButtonText.Sized(48));
  controller.lableUser->Init("-", "You", 0, Assets::GetSprite("avatar"));
  return controller;
}

}  // namespace kestrum
