#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads_analytics/action_watch_video.h"
#include "game/popups/base_box.h"
#include "game/profile/gift_type.h"

namespace kestrum {

// Offers one booster for coins or, some kinds, for three videos.
class SuggetBox final : public BaseBox {
 public:
  // A kind other than TNT, Rocket, Freeze and Atom changes only the picture. `isBoosterTut`
  // introduces the booster without selling it.
  static SuggetBox& Setup(GiftType giftType, bool isBoosterTut = false);

  void HandlePayByCoin();
  void HandlePayByAds();
  // Closes the box and gives the booster.
  void HandleClaimGift();
  void HandleClaimGiftX1() { HandleClaimGift(); }

  static inline Ref<SuggetBox> _instance;
  Ref<Button> btnClose;
  Ref<Button> payByCoinBtn;
  // Opens the shop for a kind that videos don't pay for.
  Ref<Button> payByAdsBtn;
  Ref<Text> tvTitler;
  Ref<Text> tvContent;
  Ref<Text> tvPrive;
  int price = 0;
  Ref<Image> iconDecor;
  Ref<Text> tvNum;
  // The videos still to watch, or "Shop".
  Ref<Text> tvCountNumbAds;
  Ref<Node> iconAds;

 private:
  struct Offer;

  static const Offer* OfferFor(GiftType gift);

  void Init();
  void InitState(GiftType giftType, bool isTut);
  void ShowOffer(const Offer& offer);
  void ShowVideosLeft() const;
  // The shop, opened over this box, counts the same videos.
  void Update() override { ShowVideosLeft(); }

  GiftType currentGift = GiftType::None;
  ActionWatchVideo actionWatchVideo = ActionWatchVideo::None;
};

}  // namespace kestrum
