/*
 * Turns an offer or a catalogue pack into nodes plus the component that holds its gift and price.
 * Upright cards go through AddCard, which draws the card and fills in the gift; the callers choose
 * the tint, the button's look and the way of paying. Pack rows go through AddPackRow, which just
 * draws, so its callers reach the row again as the parent of the returned button and add their
 * component there. Icons and packs are read through the GameController instance, so its databases
 * must be filled before cards are built.
 */
#include "layouts/shop/cards.h"

#include "engine/core/enum_name.h"
#include "game/framework/game_controller.h"
#include "game/profile/data_contain.h"
#include "layouts/shop/catalogue.h"

namespace kestrum {
namespace {

constexpr float kButtonHeight = 112;
constexpr float kWidestButton = 270;
constexpr float kButtonIcon = 58;
constexpr TextStyle kCaption = kButtonText.Sized(44);
constexpr Insets kCaptionMargins{20, 12, 20, 28};
// From a card's edges to its face, which lies above its lip.
constexpr Insets kCardFace{16, 16, 16, 28};

// Behind the pictures: the colour tells how a card is paid for.
constexpr Color kFreeTint = Rgb(0xc9ecae);
constexpr Color kVideoTint = Rgb(0xbfe6f5);
constexpr Color kCoinTint = Rgb(0xffe09a);
constexpr Color kPackTint = Rgb(0xe3cdf0);

SpritePtr IconOf(GiftType gift) {
  return GameController::Instance()->dataContain->giftDatabase.GetIconItem(gift);
}

// The amount has a different meaning for each gift: 300 coins give "300", 10 hints give "x10", and
// 2 of Heart_Unlimit give "2h now, then 1h a day". The two start boosters give no text, so an
// amount other than 1 would not show on their card.
std::string AmountText(PackItem item) {
  switch (item.gift) {
    case GiftType::Coin: return std::to_string(item.amount);
    case GiftType::Heart_Unlimit: return fmt::format("{}h now, then 1h a day", item.amount);
    case GiftType::RemoveAds: return "No ad breaks";
    case GiftType::Boom_Start:
    case GiftType::Fire_Start: return "";
    default: return fmt::format("x{}", item.amount);
  }
}

void AddPicture(Node& parent, SpritePtr sprite, const Place& place) {
  auto& image = AddNode(parent, "Picture", place).Add<Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
}

// A picture in a burst of light on a tinted plate.
Node& AddDisplay(Node& card, SpritePtr picture, Color tint, const Place& place) {
  Image& plate = AddImage(card, "Display", "round_rect", place);
  plate.color = tint;
  Node& node = plate.GetNode();
  AddImage(node, "Rays", "rays", Fill()).preserveAspect = true;
  AddPicture(node, std::move(picture), Fill({12, 10, 12, 10}));
  return node;
}

// The caption is drawn twice, as text and as its shadow. A card receives both labels, since a new
// caption has to be written to each of them.
struct BuyButton {
  Button& button;
  Text& caption;
  Text& shadow;

  void WireTo(PackInShop& card) const {
    card.btnBuy = button;
    card.tvBuy = caption;
    card.tvBuy_2 = shadow;
  }
};

// The sprite and icon are plain pointers and must outlive the look, as string literals do. The
// caption is a string of its own because prices are formatted at run time.
struct ButtonLook {
  const char* sprite;
  const char* icon;
  std::string caption;
};

ButtonLook PriceLook(int price) { return {"btn_green", "icon_coin", std::to_string(price)}; }

BuyButton AddBuyButton(Node& card, const ButtonLook& look, const Place& place) {
  Button& button = AddButton(card, "btnBuy", look.sprite, place);
  Node& face = AddNode(button.GetNode(), "Face", At(kCenter, {0, 8}));
  AddImage(face, "Icon", look.icon, At(kLeft, {kButtonIcon / 2, 0}, Vec2(kButtonIcon)));
  const float left = kButtonIcon + 6;
  // Added before the caption so that it lies underneath, and moved down by 3 through the opposite
  // top and bottom margins.
  Text& shadow =
      AddLabel(face, "tvBuy_2", look.caption, kCaption.Colored(kInk), Fill({left, 3, 0, -3}));
  Text& caption = AddLabel(face, "tvBuy", look.caption, kCaption, Fill({.left = left}));
  // The icon and the caption stand together in the middle, however wide the button is.
  const float room = button.GetNode().Size().x - kCaptionMargins.left - kCaptionMargins.right;
  // The face shrinks to its contents but never outgrows the button. A button 236 wide leaves 236 -
  // 20 - 20 = 196: a caption 100 wide gives 64 + 100 + 8 = 172, while one of 150 would need 222
  // and is held to 196.
  face.SetSizeDelta({std::min(room, left + caption.PreferredWidth() + 8), 70});
  return {button, caption, shadow};
}

// Card must derive from PackInShop, because WireTo fills the button and labels through that base.
// The node's name is the prefix and the gift, so two cards with the same prefix and gift under one
// parent would share a name.
template <class Card>
Card& AddCard(Node& parent, const std::string& prefix, const Offer& offer, Color tint,
              const ButtonLook& look, const Place& place) {
  Node& node = AddImage(parent, prefix + EnumName(offer.item.gift), "card", place).GetNode();
  AddLabel(node, "Title", offer.title, kLabelText.Sized(38), TopBand(56, 16, 20));
  Node& display = AddDisplay(node, offer.picture ? offer.picture : IconOf(offer.item.gift), tint,
                             Fill({22, 76, 22, kButtonHeight + 34}));
  AddLabel(display, "Amount", AmountText(offer.item), kButtonText.Sized(48), BottomBand(60, 2, 14))
      .alignment = kRight;
  // Reads the card's real width, so the parent must have its size before cards are added. A card
  // 219 wide gets a button of 187; one 444 wide would get 412 and is held to 270.
  const Vec2 buttonSize{std::min(kWidestButton, node.Size().x - 32), kButtonHeight};
  const BuyButton buy = AddBuyButton(node, look, At(kBottom, {0, 80}, buttonSize));

  auto& card = node.Add<Card>();
  buy.WireTo(card);
  card.currentGift = offer.item.gift;
  card.numGift = offer.item.amount;
  return card;
}

// The items side by side, each as its icon and its amount.
void AddContents(Node& row, const IAPPack& pack, const Place& place) {
  constexpr float kIcon = 72;
  constexpr float kGap = 12;
  Node& contents = AddNode(row, "Contents", place);
  const bool alone = pack.itemsResult.size() == 1;
  float x = 0;
  for (const PackItem& item : pack.itemsResult) {
    // A pack of one item has that item for its picture already.
    if (!alone) {
      AddPicture(contents, IconOf(item.gift), At(kLeft, {x + kIcon / 2, 0}, Vec2(kIcon)));
      x += kIcon;
    }
    // Added without a place, because its width is known only once the text can be measured.
    Text& amount =
        AddLabel(contents, "Amount", AmountText(item), kLabelText.Sized(36).Colored(kSoftInk), {});
    // The last label is cut to the room left in the row. With an icon before it and a text 40
    // wide, the label is 42 wide and centred at 72 + 21 = 93, and the next item starts at 72 + 42
    // + 12 = 126.
    const float width = std::min(amount.PreferredWidth() + 2, contents.Size().x - x);
    At(kLeft, {x + width / 2, 0}, {width, kIcon}).ApplyTo(amount.GetNode());
    x += width + kGap;
  }
}

BuyButton AddPackRow(Node& parent, const IAPPack& pack, const Place& place) {
  constexpr float kDisplayWidth = 170;
  // 16 + 170 + 24 = 210, which puts the texts 24 to the right of the display.
  constexpr float kTextLeft = kCardFace.left + kDisplayWidth + 24;
  constexpr float kTextRight = 270;
  Node& row = AddImage(parent, pack.namePack, "card", place).GetNode();
  AddDisplay(
      row, pack.icon, kPackTint,
      {{kBottomLeft, kTopLeft},
       {{kCardFace.left, kCardFace.bottom}, {kCardFace.left + kDisplayWidth, -kCardFace.top}}});
  AddLabel(row, "Title", pack.tittle, kLabelText.Sized(46),
           {{kLeft, kRight}, {{kTextLeft, 12}, {-kTextRight, 76}}})
      .alignment = kLeft;
  AddContents(row, pack, {{kLeft, kRight}, {{kTextLeft, -62}, {-kTextRight, 10}}});
  // Centred 144 from the right edge and 236 wide, the button covers 26 to 262 from that edge. The
  // texts stop at 270, so a wider button needs a larger kTextRight.
  return AddBuyButton(row, PriceLook(pack.CoinPrice()),
                      At(kRight, {-144, 2}, {236, kButtonHeight}));
}

}  // namespace

// Takes the first item alone, so the pack must not be empty, and further items would be missing
// from the card.
Offer OfferOf(const IAPPack& pack) { return {pack.tittle, pack.itemsResult.front(), pack.icon}; }

// The button underneath is dressed as already taken from the start. Hiding panelText is therefore
// enough to change the card's look, with no need to swap sprites or captions.
PackFreeInShop& AddFreeCard(Node& parent, const Offer& offer, const Place& place) {
  auto& card = AddCard<PackFreeInShop>(parent, "Free", offer, kFreeTint,
                                       {"btn_grey", "icon_check", "Taken"}, place);
  // Covers the button's own face for as long as the gift is there.
  Node& cover = AddImage(card.btnBuy->GetNode(), "panelText", "btn_coral", Fill()).GetNode();
  AddLabel(cover, "Label", "FREE", kCaption, Fill(kCaptionMargins));
  card.panelText = cover;
  return card;
}

PackInShopAds& AddVideoCard(Node& parent, const Offer& offer, ActionWatchVideo placement,
                            const Place& place) {
  auto& card = AddCard<PackInShopAds>(parent, "Video", offer, kVideoTint,
                                      {"btn_teal", "icon_video", "3/3"}, place);
  card.actionWatchVideo = placement;
  return card;
}

// One price makes both the caption and coinGift, so the two agree when the card is built.
PackInShopCoin& AddCoinCard(Node& parent, const Offer& offer, int price, const Place& place) {
  auto& card = AddCard<PackInShopCoin>(parent, "Buy", offer, kCoinTint, PriceLook(price), place);
  card.coinGift = price;
  return card;
}

PackInShopCoin& AddPackCard(Node& parent, TypePackIAP type, const Place& place) {
  const IAPPackPtr pack = PackForSale(type);
  const BuyButton buy = AddPackRow(parent, *pack, place);
  // AddBuyButton puts the button directly under the row, so its parent is the row. A node between
  // them would send the component to the wrong place.
  auto& card = buy.button.GetNode().Parent()->Add<PackInShopCoin>();
  buy.WireTo(card);
  card.typePackIAP = type;
  card.coinGift = pack->CoinPrice();
  card.currentGift = pack->itemsResult.front().gift;
  card.numGift = pack->itemsResult.front().amount;
  // The first item is the card's main gift and the others follow here. The Fire Pack gives
  // Fire_Start as currentGift and 3 Rocket_Booster in moreGifts; a pack of one item leaves the
  // list empty. An empty pack would break front() and begin() + 1.
  card.moreGifts.assign(pack->itemsResult.begin() + 1, pack->itemsResult.end());
  return card;
}

IAPItem& AddPackItem(Node& parent, TypePackIAP type, const Place& place) {
  const IAPPackPtr pack = PackForSale(type);
  const BuyButton buy = AddPackRow(parent, *pack, place);
  // AddBuyButton names its nodes for the shop cards; these two are renamed to match the fields of
  // IAPItem that refer to them.
  buy.button.GetNode().SetName("btBuy");
  buy.caption.GetNode().SetName("txtPriceInapp");
  auto& item = buy.button.GetNode().Parent()->Add<IAPItem>();
  item.typePack = type;
  item.IAPpack = pack;
  item.txtPriceInapp = buy.caption;
  item.btBuy = buy.button;
  return item;
}

}  // namespace kestrum
