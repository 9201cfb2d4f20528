/*
 * Builds the boxes that offer hearts, a booster or a pack of boosters. Each starts from the common
 * popup frame, fills its body and hands the parts to the box component. The heart and booster
 * boxes end in a coin button on the left and a video button on the right, while the pack box has a
 * single card there. The last two share a lit stage on which the goods are shown.
 */
#include "layouts/popups/offer_popups.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/booster_pack_box.h"
#include "game/popups/heart_box.h"
#include "game/popups/sugget_box.h"
#include "game/profile/heart_game.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/festive.h"
#include "layouts/popups/offer_parts.h"
#include "layouts/popups/popup_frame.h"
#include "layouts/shop/cards.h"

namespace kestrum {
namespace {

// Until the first offer names its own: no gift is ever handed out for nothing.
constexpr int kFirstPrice = 150;

// A sunlit plate at the top of the body, for what is on offer.
Node& AddStage(Node& body, float height, Color tint) {
  // The plate gives the tinted background, and a child of it does the clipping. The rays are 820
  // across and the plate just 420 or 450 high, so without the clip they would spill over the body.
  // The child is what is returned, so whatever a caller adds is cut off at the edges too.
  Image& plate = AddImage(body, "Stage", "round_rect", TopBand(height, 6));
  plate.color = tint;
  Node& stage = AddNode(plate.GetNode(), "Light");
  stage.Add<ClipRect>();
  AddRays(stage, At(kCenter, {}, Vec2(820)), kWhite);
  AddSparkles(stage, Fill({40, 40, 40, 40}));
  return stage;
}

void BuildHeartBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"Hearts", {900, 820}, "closeBtn"});
  auto& box = AddBox<HeartBox>(root, frame.mainPanel);
  box.closeBtn = frame.closeButton;
  box.onHeart = Assets::GetSprite("heart_full");
  Node& row = AddShelf(frame.body, "Hearts", {130, 130}, TopBand(200, 6));
  // The images are listed from left to right and all start empty; the box gets the full sprite
  // separately, in `onHeart`.
  for (int i = 1; i <= HeartGame::kMaxHearts; ++i) {
    box.lsImgHeart.emplace_back(AddImage(row, fmt::format("Heart_{}", i), "heart_empty", {}));
  }

  Node& timer = AddImage(frame.body, "Timer", "pill", At(kTop, {0, -286}, {340, 100})).GetNode();
  AddImage(timer, "Clock", "icon_clock", At(kLeft, {60, 0}, Vec2(68)));
  box.txtTime = AddLabel(timer, "txtTime", "", kButtonText, Fill({100, 8, 36, 10}));
  AddLabel(frame.body, "Message", "Hearts refill over time. Need one now?", kBodyText.Sized(40),
           TopBand(90, 362));

  // The caption starts empty, and the box keeps a reference to it. The same goes for the video
  // button below.
  const ActionButton buy = AddCoinButton(frame.body, "btnBuy", "", "txtCoinBuy");
  box.btnBuy = buy.button;
  box.txtCoinBuy = buy.caption;
  const ActionButton watch = AddVideoButton(frame.body, "btnADS", "", "tvCountHeart");
  box.btnADS = watch.button;
  box.tvCountHeart = watch.caption;
}

void BuildSuggetBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"Booster", {900, 920}, "btnClose", "tvTitler"});
  auto& box = AddBox<SuggetBox>(root, frame.mainPanel);
  box.btnClose = frame.closeButton;
  box.tvTitler = frame.title;

  Node& stage = AddStage(frame.body, 420, Rgb(0xffe09a));
  box.iconDecor = AddImage(stage, "iconDecor", "gift_none", At(kCenter));
  box.iconDecor->GetNode().SetScale(1.9f);
  box.iconDecor->GetNode().Add<Bob>(8, 2);
  // A child of the stage and not of the icon, so the amount neither bobs nor takes on the icon's
  // scale of 1.9.
  box.tvNum =
      AddLabel(stage, "tvNum", "x1", kTitleText.Sized(80), At(kCenter, {170, -130}, {160, 100}));
  box.tvContent = AddLabel(frame.body, "tvContent", "", kLabelText, TopBand(120, 440));

  // The price and the caption on the coin button come from one constant, so they agree from the
  // start. Change them together.
  box.price = kFirstPrice;
  const ActionButton pay =
      AddCoinButton(frame.body, "payByCoinBtn", std::to_string(kFirstPrice), "tvPrive");
  box.payByCoinBtn = pay.button;
  box.tvPrive = pay.caption;
  const ActionButton watch = AddVideoButton(frame.body, "payByAdsBtn", "", "tvCountNumbAds");
  box.payByAdsBtn = watch.button;
  box.tvCountNumbAds = watch.caption;
  // The box keeps the icon's node as well: when it is switched off, the button's layout moves the
  // caption to the middle.
  box.iconAds = watch.icon;
  // AddActionButton calls each icon "Icon", so this one is renamed after its field.
  box.iconAds->SetName("iconAds");
}

void BuildBoosterPackBox(Node& root) {
  const PopupFrame frame = BuildPopupFrame(root, {"Booster Pack", {960, 960}, "btnClose"});
  auto& box = AddBox<BoosterPackBox>(root, frame.mainPanel);
  box.btnClose = frame.closeButton;
  // The button is there and active, but at scale zero it can't be seen until something raises its
  // scale.
  box.btnClose->GetNode().SetScale(0);

  Node& stage = AddStage(frame.body, 450, Rgb(0xe3cdf0));
  constexpr struct {
    const char* sprite;
    Vec2 offset;
    float size;
    float bobSeconds;
  } kContents[] = {{"gift_tnt", {-250, -40}, 230, 2.3f},
                   {"gift_rocket", {250, -40}, 230, 2.7f},
                   {"gift_hint", {0, 10}, 320, 2}};
  // The three bob at different paces, 2.3, 2.7 and 2, so that they don't move in step.
  for (const auto& [sprite, offset, size, bobSeconds] : kContents) {
    AddImage(stage, "Booster", sprite, At(kCenter, offset, Vec2(size)))
        .GetNode()
        .Add<Bob>(8, bobSeconds);
  }
  AddLabel(frame.body, "Message", "A little help for the tricky pictures", kBodyText,
           TopBand(100, 468));
  // The card is made under a name of its own, so the next line renames it after the field that
  // holds it.
  box.iapPack = AddPackCard(frame.body, TypePackIAP::SupportPacks, BottomBand(kPackRowHeight));
  box.iapPack->GetNode().SetName("iapPack");
}

}  // namespace

void RegisterOfferPopups() {
  RegisterTemplate(PathPrefabs::HEART_BOX, BuildHeartBox);
  RegisterTemplate(PathPrefabs::SUGGET_BOX, BuildSuggetBox);
  RegisterTemplate(PathPrefabs::BOOSTER_PACK_BOX, BuildBoosterPackBox);
}

}  // namespace kestrum
