/*
 * Covers the popups that sell hearts, single boosters and the booster pack, for coins or for
 * videos. A purchase goes through the same steps throughout: open the box, press its button, claim
 * the reward, then compare coins and stock; with too few coins the button leads to the shop
 * instead. Videos left are counted in the stored profile, so the captions of the boxes have to
 * follow it. The scenarios also check what a box keeps between two openings and which boxes remain
 * on the stack beneath it.
 */
#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/popups/booster_pack_box.h"
#include "game/popups/box_controller.h"
#include "game/popups/heart_box.h"
#include "game/popups/sugget_box.h"
#include "game/profile/heart_game.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

using testing::Contains;

class OfferPopups : public ShowcaseTest {
 protected:
  void Suggest(GiftType gift, bool isTutorial = false) {
    SuggetBox::Setup(gift, isTutorial).Show();
    // Lets the box finish appearing before a scenario presses its buttons.
    Step(kAppearSeconds);
  }
  // The first two only count down.
  void WatchThreeVideos(std::string_view button, std::string_view counter) {
    for (const char* left : {"3/3", "2/3", "1/3"}) {
      EXPECT_FALSE(IsShown("PopupRewardBase"));
      // The caption is read before each video, so the count must stand at three when this is
      // called. The video watched at "1/3" is the one that brings up the reward claimed after the
      // loop.
      EXPECT_EQ(TextOf(counter), left);
      Step(2);
      Tap(button);
      SitThroughAd();
    }
    Click("claimBtn");
  }
};

TEST_F(OfferPopups, AHeartTakes15CoinsButNeeds215) {
  LaunchInto(SceneName::GAME_PLAY);
  UseProfile::SetHeart(3);
  // One coin short of the 215 needed, although a heart takes only 15.
  UseProfile::SetCoin(214);
  Open("HeartBox");
  EXPECT_EQ(FullHearts(), 3);
  EXPECT_THAT(Logged(LogLevel::Error), Contains("temp_3"));
  Click("HeartBox", "btnBuy");
  Click("ShopBox", "btnClose");
  EXPECT_EQ(UseProfile::Coin(), 214);

  // The first heart brings 230 down to 215, which is still just enough for the second; that one
  // leaves 200.
  UseProfile::SetCoin(230);
  for (const int hearts : {4, 5}) {
    Click("HeartBox", "btnBuy");
    Click("claimBtn");
    EXPECT_EQ(UseProfile::Heart(), hearts);
    EXPECT_EQ(FullHearts(), hearts);
  }
  EXPECT_EQ(UseProfile::Coin(), 200);
  EXPECT_FALSE(Answers("btnADS"));
}

TEST_F(OfferPopups, TheThirdVideoGivesAHeartAndNoVideoChangesNothing) {
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetHeart(1);
  Open("HeartBox");
  host.online = false;
  Tap("btnADS");
  EXPECT_TRUE(Says(Shown("btnADS"), "No video at the moment!"));

  // The loop below begins by expecting "3/3", which also proves that the attempt made offline used
  // up no video.
  host.online = true;
  WatchThreeVideos("btnADS", "tvCountHeart");
  EXPECT_EQ(UseProfile::Heart(), 2);
  EXPECT_EQ(TextOf("tvCountHeart"), "3/3");
}

TEST_F(OfferPopups, ARefillShowsInTheTimeAndEndsTheSaleAtTheNextOpening) {
  LaunchInto(SceneName::HOME_SCENE);
  GameController::Instance()->heartGame->HandleCoolDown();
  Open("HeartBox");
  EXPECT_EQ(TextOf("txtTime"), "00:29");
  Step(30);
  EXPECT_EQ(TextOf("txtTime"), "FULL");
  EXPECT_EQ(FullHearts(), 4) << "the pictures follow only the box's own sales";
  EXPECT_TRUE(Answers("btnBuy"));

  // The buttons are switched off only when the box is set up again, so it has to be closed and
  // reopened to notice that the hearts are full.
  Click("HeartBox", "closeBtn");
  Open("HeartBox");
  EXPECT_FALSE(Answers("btnBuy"));
  EXPECT_FALSE(Answers("btnADS"));
}

TEST_F(OfferPopups, WithFullHeartsTheBoxSellsNothing) {
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetCoin(500);
  Open("HeartBox");
  EXPECT_EQ(TextOf("txtTime"), "FULL");
  EXPECT_EQ(FullHearts(), 5);
  EXPECT_FALSE(Answers("btnADS"));
  UseProfile::SetHeart(3);
  Open("HeartBox");
  Click("HeartBox", "btnBuy");
  EXPECT_EQ(UseProfile::Coin(), 500);
  EXPECT_EQ(UseProfile::Heart(), 3);
}

TEST_F(OfferPopups, TheShopAndTheHeartBoxLeadToEachOtherWhicheverIsBeneath) {
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetHeart(2);
  Open("ShopBox");
  Click("ShopBox", "btnHeart");
  // There are no coins in the profile, so the buy button leads back to the shop instead of selling
  // a heart.
  Click("HeartBox", "btnBuy");
  Click("ShopBox", "btnHeart");
  Click("HeartBox", "btnBuy");
  // After four changes between the two boxes a single close for each must empty the stack. Going
  // to a box that is already open may therefore not stack it a second time.
  Click("ShopBox", "btnClose");
  EXPECT_FALSE(IsShown("ShopBox"));
  Click("HeartBox", "closeBtn");
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
}

TEST_F(OfferPopups, EachBoosterTakesThePriceShownAndGivesOne) {
  // Gift, price, the stored stock it adds to, and the caption of the video button, which reads
  // "Shop" for the two kinds that videos don't pay for.
  const std::tuple<GiftType, int, StoredInt, const char*> offers[] = {
      {GiftType::TNT_Booster, 150, UseProfile::kTNT_Booster, "3/3"},
      {GiftType::Freeze_Booster, 300, UseProfile::kFreeze_Booster, "Shop"},
      {GiftType::Rocket_Booster, 200, UseProfile::kRoket_Booster, "3/3"},
      {GiftType::Atom_Booster, 700, UseProfile::kAtom_Booster, "Shop"}};
  LaunchInto(SceneName::GAME_PLAY);
  for (const auto& [gift, price, stock, videoCaption] : offers) {
    SCOPED_TRACE(stock.key);
    // One coin short at first, so that the price is tested from both sides: at 149 the TNT booster
    // leads to the shop, at 150 it is sold and leaves 0.
    UseProfile::SetCoin(price - 1);
    Suggest(gift);
    EXPECT_EQ(TextOf("tvPrive"), std::to_string(price));
    EXPECT_EQ(TextOf("tvCountNumbAds"), videoCaption);
    Click("payByCoinBtn");
    Click("ShopBox", "btnClose");

    UseProfile::kCoin.Add(1);
    Click("payByCoinBtn");
    Click("claimBtn");
    EXPECT_EQ(UseProfile::Coin(), 0);
    // The stock starts at 3, so 4 means that exactly one was given.
    EXPECT_EQ(stock.Read(), 4);
    EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
  }
}

TEST_F(OfferPopups, TheVideoButtonServesOnlyTheBoosterOnOffer) {
  LaunchInto(SceneName::HOME_SCENE);
  Open("SuggetBox");
  Suggest(GiftType::Freeze_Booster);
  EXPECT_FALSE(IsShown("iconAds"));
  // Videos don't pay for this booster, so its video button opens the shop.
  Click("payByAdsBtn");
  Click("ShopBox", "btnClose");

  Suggest(GiftType::Rocket_Booster, true);
  for (const char* hidden : {"payByAdsBtn", "payByCoinBtn", "tvNum"}) EXPECT_FALSE(IsShown(hidden));

  Suggest(GiftType::Rocket_Booster);
  host.online = false;
  Tap("payByAdsBtn");
  EXPECT_TRUE(Says(Shown("payByAdsBtn"), "No video at the moment!"));
  host.online = true;
  WatchThreeVideos("payByAdsBtn", "tvCountNumbAds");
  EXPECT_FALSE(IsShown("ShopBox"));
  EXPECT_FALSE(IsShown("SuggetBox"));
  EXPECT_EQ(UseProfile::Roket_Booster(), 4);
  // The count starts over at 3 once the third video has paid out.
  EXPECT_EQ(UseProfile::NumbWatchAdsRocket(), 3);
  EXPECT_EQ(UseProfile::TNT_Booster(), 3);
}

TEST_F(OfferPopups, VideoCountsFollowTheShopsVideosForTheSameGift) {
  // How to open the box, its video button, the caption to watch, the stored number of videos left
  // and the stock that grows.
  const std::tuple<std::function<void()>, const char*, const char*, StoredInt, StoredInt> offers[] =
      {{[] { HeartBox::Setup().Show(); }, "btnADS", "tvCountHeart", UseProfile::kNumbWatchAdsHeart,
        UseProfile::kHeart},
       {[] { SuggetBox::Setup(GiftType::TNT_Booster).Show(); }, "payByAdsBtn", "tvCountNumbAds",
        UseProfile::kNumbWatchAdsTNT, UseProfile::kTNT_Booster}};
  LaunchInto(SceneName::HOME_SCENE);
  UseProfile::SetHeart(2);
  for (const auto& [open, button, caption, videosLeft, stock] : offers) {
    SCOPED_TRACE(caption);
    open();
    Step(kAppearSeconds);
    // As a video card of the shop, opened over the box, would leave it.
    videosLeft.Write(1);
    // The caption has to pick up the changed count while the box is open; one frame must be
    // enough.
    Step();
    EXPECT_EQ(TextOf(caption), "1/3");
    const int before = stock.Read();
    // With one video left this single one pays out, after which the count is back at 3.
    Tap(button);
    SitThroughAd();
    Click("claimBtn");
    EXPECT_EQ(stock.Read(), before + 1);
    EXPECT_EQ(videosLeft.Read(), 3);
  }
}

TEST_F(OfferPopups, AnotherKindTakesOnlyThePictureAndKeepsTheLastOffer) {
  LaunchInto(SceneName::HOME_SCENE);
  Suggest(GiftType::Rocket_Booster);
  // This kind changes the picture but not the title or the price, so the box goes on showing
  // "Rocket" and 200.
  Suggest(GiftType::Hint_Booster);
  EXPECT_EQ(Shown<Image>("iconDecor").sprite->name, "gift_hint");
  EXPECT_EQ(TextOf("tvTitler"), "Rocket");
  EXPECT_EQ(TextOf("tvPrive"), "200");

  Tap("payByAdsBtn");
  SitThroughAd();
  EXPECT_EQ(UseProfile::NumbWatchAdsRocket(), 3) << "a video pays only for the two video kinds";
  EXPECT_EQ(TextOf("tvCountNumbAds"), "3/3");
  EXPECT_TRUE(IsShown("SuggetBox"));

  UseProfile::SetCoin(200);
  // The purchase joins both offers: it takes the 200 coins asked for the rocket and adds to the
  // stock of hints, while the rockets stay at 3.
  Click("payByCoinBtn");
  Click("claimBtn");
  EXPECT_EQ(UseProfile::Coin(), 0);
  EXPECT_EQ(UseProfile::Hint_Booster(), 4);
  EXPECT_EQ(UseProfile::Roket_Booster(), 3);
}

TEST_F(OfferPopups, ThePackBoxSellsItsCardAndCanBeClosedAfterAWhile) {
  LaunchInto(SceneName::GAME_PLAY);
  Open("BoosterPackBox");
  const Node& close = Inside("BoosterPackBox", "btnClose");
  // The button has no size yet, so this tap must leave the box open for the purchase that follows.
  Tap(close);
  // The price is read from the card itself, so exactly 0 coins left proves that the box takes what
  // it shows.
  UseProfile::SetCoin(std::stoi(TextOf("iapPack/btnBuy/Face/tvBuy")));
  Click("iapPack/btnBuy");
  Click("claimBtn");
  EXPECT_EQ(UseProfile::Coin(), 0);
  EXPECT_EQ(UseProfile::Hint_Booster(), 3 + 5);
  EXPECT_EQ(UseProfile::TNT_Booster(), 3 + 2);
  EXPECT_EQ(UseProfile::Roket_Booster(), 3 + 2);
  EXPECT_EQ(close.Scale(), Vec3(0));

  Step(0.7);
  Tap(close);
  EXPECT_FALSE(IsShown("BoosterPackBox"));
}

TEST_F(OfferPopups, ThePackBoxCloseButtonGrowsInOnceTwoSecondsAfterTheBoxIsMade) {
  LaunchInto(SceneName::HOME_SCENE);
  BoosterPackBox::Setup().Show();
  const Node& close = Inside("BoosterPackBox", "btnClose");
  // The samples fall at 1.95, 2.25 and 2.55 s: before the two seconds are over, while the button
  // grows, and when it has reached its full size.
  Step(1.95);
  EXPECT_EQ(close.Scale(), Vec3(0));
  Step(0.3);
  EXPECT_GT(close.Scale().x, 0.5f);
  EXPECT_LT(close.Scale().x, 1);
  Step(0.3);
  EXPECT_EQ(close.Scale(), Vec3(1));

  Click("BoosterPackBox", "btnClose");
  // A second showing must not begin the wait again: the button has to take a click as soon as the
  // box has appeared.
  BoosterPackBox::Setup().Show();
  Step(kAppearSeconds);
  Click("BoosterPackBox", "btnClose");
  EXPECT_FALSE(IsShown("BoosterPackBox"));
}

TEST_F(OfferPopups, AShopCheckClosesThePackBoxButNoOther) {
  LaunchInto(SceneName::HOME_SCENE);
  Open("HeartBox");
  Open("BoosterPackBox");
  // The second event arrives when the pack box is already closed and must not take the heart box
  // beneath it.
  for (int i = 0; i < 2; ++i) EventDispatcher::Instance()->PostEvent(EventID::SHOP_CHECK);
  EXPECT_FALSE(IsShown("BoosterPackBox"));
  EXPECT_FALSE(BoxController::Instance()->IsEmptyStackBox());
}

}  // namespace
}  // namespace kestrum
