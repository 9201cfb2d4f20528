/*
 * Sells one booster, described by a row of a fixed table. Setup reuses a single box and fills it
 * for the requested kind; a click then leads to PayCoins, to a video or to the shop. Paying by
 * coins and by videos both end in HandleClaimGift, which gives whatever currentGift names at that
 * moment. The number of videos left is stored in the profile, not in the box.
 */
#include "game/popups/sugget_box.h"

#include <algorithm>

#include "game/framework/game_controller.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/data_contain.h"
#include "game/profile/use_profile.h"

namespace kestrum {

struct SuggetBox::Offer {
  GiftType gift;
  const char* title;
  const char* description;
  int price;
  ActionWatchVideo placement;
  // Null when videos don't pay for it.
  const StoredInt* videosLeft;
};

const SuggetBox::Offer* SuggetBox::OfferFor(GiftType gift) {
  static constexpr Offer kOffers[] = {
      {GiftType::TNT_Booster, "TNT BOOM", "Create a 3x3 wide explosion", 150,
       ActionWatchVideo::TNT_Booster, &UseProfile::kNumbWatchAdsTNT},
      {GiftType::Rocket_Booster, "Rocket", "Shoots 1 random slime", 200,
       ActionWatchVideo::Rocket_Booster, &UseProfile::kNumbWatchAdsRocket},
      {GiftType::Freeze_Booster, "Freeze", "Freeze all slimes", 300,
       ActionWatchVideo::Freeze_Booster, nullptr},
      {GiftType::Atom_Booster, "Atom", "Create a Big explosion", 700, ActionWatchVideo::Atom_Booste,
       nullptr},
  };
  // Without a match the search returns the end of the array, which must not be read, so the caller
  // gets null.
  const Offer* found = std::ranges::find(kOffers, gift, &Offer::gift);
  return found == std::end(kOffers) ? nullptr : found;
}

SuggetBox& SuggetBox::Setup(GiftType giftType, bool isBoosterTut) {
  if (MakeOnce(_instance, PathPrefabs::SUGGET_BOX)) _instance->Init();
  _instance->InitState(giftType, isBoosterTut);
  return *_instance;
}

void SuggetBox::Init() {
  btnClose->onClick.Connect(this, &BaseBox::ClickAndClose);
  payByCoinBtn->onClick.Connect(this, &SuggetBox::HandlePayByCoin);
}

void SuggetBox::InitState(GiftType giftType, bool isTut) {
  currentGift = giftType;
  if (const Offer* offer = OfferFor(giftType)) ShowOffer(*offer);
  iconDecor->sprite = GameController::Instance()->dataContain->giftDatabase.GetIconItem(giftType);
  iconDecor->SetNativeSize();
  // Both ways to pay are shown again for a normal offer, as an introduction may have hidden them
  // earlier.
  payByAdsBtn->GetNode().SetActive(!isTut);
  payByCoinBtn->GetNode().SetActive(!isTut);
  tvNum->GetNode().SetActive(!isTut);
}

void SuggetBox::ShowOffer(const Offer& offer) {
  tvTitler->text = offer.title;
  tvContent->text = offer.description;
  price = offer.price;
  tvPrive->text = std::to_string(price);
  actionWatchVideo = offer.placement;
  iconAds->SetActive(offer.videosLeft != nullptr);
  // One button has two uses. The box is reused, so the handler of the previous offer must go, or a
  // click could both start a video and open the shop.
  payByAdsBtn->onClick.Clear();
  if (offer.videosLeft) {
    payByAdsBtn->onClick.Connect(this, &SuggetBox::HandlePayByAds);
    ShowVideosLeft();
  } else {
    payByAdsBtn->onClick.Connect(this, OpenGoldShop);
    tvCountNumbAds->text = "Shop";
  }
}

void SuggetBox::ShowVideosLeft() const {
  const Offer* offer = OfferFor(currentGift);
  if (offer && offer->videosLeft) tvCountNumbAds->text = VideosLeftText(*offer->videosLeft);
}

void SuggetBox::HandlePayByCoin() {
  GameController::Instance()->musicManager->PlayClickSound();
  if (PayCoins(price)) HandleClaimGift();
}

void SuggetBox::HandlePayByAds() {
  GameController::Instance()->musicManager->PlayClickSound();
  WatchVideo(*payByAdsBtn, actionWatchVideo, [this] {
    // Looked up again when the callback runs, since the box may have been set up for another kind
    // meanwhile. The booster is given only when CountVideo returns true.
    const Offer* offer = OfferFor(currentGift);
    if (offer && offer->videosLeft && CountVideo(*offer->videosLeft)) HandleClaimGiftX1();
    ShowVideosLeft();
  });
}

void SuggetBox::HandleClaimGift() {
  Close();
  GiveOne(currentGift);
}

}  // namespace kestrum
