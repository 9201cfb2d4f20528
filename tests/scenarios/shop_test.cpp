/*
 * Checks the shop and the list of packs: what a card takes and gives, when cards and tabs react,
 * and what is stored. A scenario starts on the home screen, opens the shop or the pack list, and
 * buys or watches videos through the cards. Holdings is taken before an action and ChangeSince
 * after it, so a comparison also shows unwanted changes to other goods. Rewards are claimed
 * through their popups before that comparison. Prices are read from the cards rather than written
 * here.
 */
#include <map>

#include "engine/core/enum_name.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/stage.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/popups/box_controller.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "game/scenes/button_shop_controller.h"
#include "game/scenes/coin_heart_bar.h"
#include "game/scenes/iap_controller.h"
#include "game/scenes/pack_in_shop_ads.h"
#include "game/scenes/shop_box.h"
#include "support/reports.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// By name, so that a failure says which count is off.
using Goods = std::map<std::string, int>;

// Flags go in as 0 or 1, so a flag that gets set shows as a change of 1, like one booster more.
Goods Holdings() {
  return {{"coins", UseProfile::Coin()},
          {"hearts", UseProfile::Heart()},
          {"hints", UseProfile::Hint_Booster()},
          {"tnt", UseProfile::TNT_Booster()},
          {"rockets", UseProfile::Roket_Booster()},
          {"freezes", UseProfile::Freeze_Booster()},
          {"atoms", UseProfile::Atom_Booster()},
          {"boom", UseProfile::Boom_Start()},
          {"fire", UseProfile::Fire_Start()},
          {"unlimited", UseProfile::isUnlimitHeart()},
          {"no ads", UseProfile::IsRemoveAds()}};
}

// Keeps just the counts that differ, so an empty result means that nothing changed. Going from 100
// coins and no TNT to 0 coins and one TNT gives coins -100 and tnt 1. The argument has to come
// from Holdings, because at() throws on a name it lacks.
Goods ChangeSince(const Goods& before) {
  Goods change;
  for (const auto& [name, count] : Holdings()) {
    if (count != before.at(name)) change[name] = count - before.at(name);
  }
  return change;
}

class ShopScenario : public ShowcaseTest {
 protected:
  void Start(const std::string& entry = "ShopBox") {
    LaunchInto(SceneName::HOME_SCENE);
    Open(entry);
  }

  void TapCard(const std::string& card) {
    const Node& button = Shown(card + "/btnBuy");
    ScrollTo(button);
    Tap(button);
  }

  void ClaimReward(const std::string& popup = "PopupRewardBase") {
    Step(kAppearSeconds);
    Tap(Inside(popup, "claimBtn"));
    EXPECT_FALSE(IsShown(popup));
  }

  void WatchVideo(const std::string& card) {
    Step(2);
    TapCard(card);
    SitThroughAd();
  }

  // Taking the reports empties the record, so a call whose result is ignored drops what came
  // before.
  std::vector<std::string> Analytics() { return TakeReports(transcript.analytics); }

  static std::string Caption(const std::string& card) {
    return TextOf(card + "/btnBuy/Face/tvBuy");
  }
  static int AmountOn(const std::string& card) {
    const std::string text = TextOf(card + "/Display/Amount");
    // The bool serves as the start index: "x5" is read from index 1, "50" from index 0.
    return std::stoi(text.substr(text.starts_with('x')));
  }
  static bool IsForSale(const std::string& card) { return Answers(card + "/btnBuy"); }
  static std::string SelectedTab() {
    // The names of lit tabs are strung together. Two lit at once give something like
    // GoldTabGiftTab and none gives an empty string, so neither passes for a single tab.
    std::string selected;
    for (const auto& tab : Shown<ButtonShopController>("shopController").lsButtonShops) {
      if (tab->animator->CurrentState().name == tab->strOn) selected += tab->GetNode().Name();
    }
    return selected;
  }
  // How far the top of a section is below the top of the viewport.
  static float Depth(const std::string& section) {
    // y grows upwards. A section top at 1500 under a viewport top at 1800 gives 300; 0 means that
    // the section has been scrolled exactly to the top, and a negative result that it has gone
    // past.
    return Stage::ScreenRect(Shown("scroller/Viewport")).max.y -
           Stage::ScreenRect(Shown("Content/" + section)).max.y;
  }
};

TEST_F(ShopScenario, TabsJumpToTheirSectionsAndFollowTheScrolling) {
  Start();
  for (const std::string section : {"Gold", "Booster", "Gift"}) {
    Tap(section + "Tab");
    Step(1);
    EXPECT_EQ(SelectedTab(), section + "Tab");
    EXPECT_NEAR(Depth(section), 0, 0.5) << section;
  }

  // The end of a jump that was overtaken must not hand the tabs back to the scrolling.
  Tap("BoosterTab");
  Step(0.4);
  Tap("GiftTab");
  // Looked at frame by frame, since a tab that is wrong for a moment when the first jump would
  // have ended could be right again later.
  for (int i = 0; i < 40; ++i) {
    Step();
    ASSERT_EQ(SelectedTab(), "GiftTab");
  }

  const Vec2 middle = CenterOf(Shown("scroller"));
  Drag(middle - Vec2{0, 450}, middle + Vec2{0, 450});
  EXPECT_EQ(SelectedTab(), "BoosterTab");
  Drag(middle - Vec2{0, 450}, middle + Vec2{0, 450});
  Step(1);
  EXPECT_EQ(SelectedTab(), "GoldTab");

  Tap("btnClose");
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
  Open("ShopBox");
  EXPECT_EQ(SelectedTab(), "GoldTab");
}

TEST_F(ShopScenario, ScrollingSelectsTabsByPositionOnlyOnceAJumpHasEnded) {
  LaunchInto(SceneName::HOME_SCENE);
  ShopBox::Setup(ButtonShopType::Gold).Show();
  auto& tabs = Shown<ButtonShopController>("shopController");
  Step(0.4);
  // 0.9 would mean Gift, as the table below shows, but the opening jump to Gold is still running
  // and the report is ignored.
  tabs.OnScrollValueChanged({0, 0.9f});
  EXPECT_EQ(SelectedTab(), "GoldTab");
  Step(0.15);
  EXPECT_NEAR(Depth("Gold"), 0, 0.5);

  // Above 0.6 is Gift, above 0.1 up to 0.6 Booster, and from 0.1 down Gold. The order counts,
  // since a reading starts from the tab the last one left: 0.9 turns to Gift so that -0.05 has to
  // bring Gold, and 1.05, past the top end, must not bring Gift back.
  const std::pair<float, std::string> positions[] = {
      {0.61f, "GiftTab"}, {0.6f, "BoosterTab"}, {0.11f, "BoosterTab"}, {0.1f, "GoldTab"},
      {0.9f, "GiftTab"},  {-0.05f, "GoldTab"},  {1.05f, "GoldTab"},
  };
  for (const auto& [y, tab] : positions) {
    tabs.OnScrollValueChanged({0, y});
    EXPECT_EQ(SelectedTab(), tab) << y;
  }
}

TEST_F(ShopScenario, CoinCardsTakeAndGiveWhatTheyShowAndNothingWhenACoinIsMissing) {
  const std::pair<std::string, Goods> cards[] = {
      {"BuyTNT_Booster", {{"tnt", 1}}},
      {"BuyRocket_Booster", {{"rockets", 1}}},
      {"BuyFreeze_Booster", {{"freezes", 1}}},
      {"BuyAtom_Booster", {{"atoms", 1}}},
      {"BoomPacks", {{"boom", 1}, {"tnt", 3}}},
      {"ImmortalPacks", {{"unlimited", 1}}},
      {"PremiumPacks", {{"fire", 1}, {"hints", 10}}},
  };
  Start();
  for (auto [card, expected] : cards) {
    SCOPED_TRACE(card);
    const int price = std::stoi(Caption(card));
    UseProfile::SetCoin(price - 1);
    Goods before = Holdings();
    TapCard(card);
    EXPECT_TRUE(Says(Shown(card), "More Coin"));
    EXPECT_EQ(SelectedTab(), "GoldTab");
    EXPECT_EQ(ChangeSince(before), Goods{});
    // Lets the jump to Gold end before the next tap scrolls to the card, as both move the same
    // list.
    Step(0.6);

    UseProfile::SetCoin(price);
    before = Holdings();
    TapCard(card);
    ClaimReward();
    expected["coins"] = -price;
    EXPECT_EQ(ChangeSince(before), expected);
    EXPECT_EQ(TextOf("tvCoin"), "0");
  }
  EXPECT_NEAR(GameController::Instance()->heartGame->timeLimit, 2 * 3600, 60);
  // FirePacks was not bought, but PremiumPacks has set the fire flag, and the flag is what closes
  // a pack.
  for (const char* pack : {"BoomPacks", "FirePacks", "ImmortalPacks", "PremiumPacks"}) {
    EXPECT_FALSE(IsForSale(pack)) << pack;
  }
}

TEST_F(ShopScenario, StoredFlagsGreyOutTheirPacksAndMissingCardsAndTabsAreSkipped) {
  UseProfile::SetBoom_Start(true);
  Start();
  EXPECT_FALSE(IsForSale("BoomPacks"));
  for (const char* pack : {"FirePacks", "ImmortalPacks", "PremiumPacks"}) {
    EXPECT_TRUE(IsForSale(pack)) << pack;
  }

  auto& shop = Shown<ShopBox>("ShopBox");
  // Without this entry the check finds no FirePacks card to update, and must still get as far as
  // PremiumPacks, which the fire flag closes too.
  std::erase(shop.lsPackInShops, shop.GetPackShop(TypePackIAP::FirePacks));
  UseProfile::SetFire_Start(true);
  EventDispatcher::Instance()->PostEvent(EventID::SHOP_CHECK);
  EXPECT_FALSE(IsForSale("PremiumPacks"));

  shop.shopController->lsButtonShops.pop_back();
  shop.shopController->HandleOnClick(ButtonShopType::Gold);
  Step(0.6);
  EXPECT_NEAR(Depth("Gold"), 0, 0.5);
}

TEST_F(ShopScenario, FreeCardsGiveOnceADay) {
  const std::pair<std::string, std::string> cards[] = {{"FreeHint_Booster", "hints"},
                                                       {"FreeHeart", "hearts"},
                                                       {"FreeFreeze_Booster", "freezes"},
                                                       {"FreeCoin", "coins"}};
  // Goes through the cards once. When offered, a card pays the amount printed on it after the
  // claim; otherwise it answers with the message and the holdings stay as they are.
  const auto expectCards = [&](bool offered) {
    for (const auto& [card, goods] : cards) {
      SCOPED_TRACE(card);
      const Goods before = Holdings();
      EXPECT_EQ(IsShown(card + "/btnBuy/panelText"), offered);
      TapCard(card);
      EXPECT_EQ(Says(Shown(card), "Wait More Time"), !offered);
      if (offered) ClaimReward();
      // The outer parentheses keep the macro from splitting its arguments at the commas inside the
      // braces.
      EXPECT_EQ(ChangeSince(before), (offered ? Goods{{goods, AmountOn(card)}} : Goods{}));
    }
  };
  Start();
  expectCards(true);
  expectCards(false);
  EXPECT_EQ(Prefs().GetInt("WasClaimHint_Booster"), 1);

  // Leaves a little under two minutes to the refresh: the cards are still closed after the
  // restart, and the countdown starts with 01.
  host.Skip(11h + 58min);
  Restart();
  Start();
  expectCards(false);
  EXPECT_THAT(TextOf("tvCountTime"), testing::MatchesRegex("REFRESH IN : 01:[0-5][0-9]"));
  EXPECT_EQ(TextOf("tvCountTime_2"), TextOf("tvCountTime"));
  Step(120);
  EXPECT_EQ(TextOf("tvCountTime"), " ");

  Restart();
  Start();
  expectCards(true);
}

TEST_F(ShopScenario, VideoCardsGiveWhatTheyShowForTheThirdVideo) {
  const std::pair<std::string, std::string> cards[] = {{"VideoHeart", "hearts"},
                                                       {"VideoTNT_Booster", "tnt"},
                                                       {"VideoRocket_Booster", "rockets"},
                                                       {"VideoCoin", "coins"}};
  Start();
  for (const auto& [card, goods] : cards) {
    SCOPED_TRACE(card);
    const Goods before = Holdings();
    for (const char* left : {"3/3", "2/3", "1/3"}) {
      EXPECT_EQ(Caption(card), left);
      EXPECT_EQ(ChangeSince(before), Goods{});
      WatchVideo(card);
    }
    // 0/3 lasts while the reward waits to be claimed; the claim starts the next round at 3/3.
    EXPECT_EQ(Caption(card), "0/3");
    ClaimReward();
    EXPECT_EQ(Caption(card), "3/3");
    EXPECT_EQ(ChangeSince(before), (Goods{{goods, AmountOn(card)}}));
  }

  // A count stored below zero reads as none left, so the next video pays.
  UseProfile::SetNumbWatchAdsTNT(-2);
  const Goods before = Holdings();
  WatchVideo("VideoTNT_Booster");
  ClaimReward();
  EXPECT_EQ(ChangeSince(before), (Goods{{"tnt", 1}}));
  EXPECT_EQ(Caption("VideoTNT_Booster"), "3/3");

  Step(2);
  TapCard("VideoCoin");
  StepUntil([] { return IsShown("AdClose"); });
  Tap("AdClose");
  EXPECT_EQ(Caption("VideoCoin"), "3/3") << "a video that is closed early does not count";

  // Quitting over the reward must not leave the next gift one video away.
  UseProfile::SetNumbWatchAdsCoin(1);
  WatchVideo("VideoCoin");
  Restart();
  EXPECT_EQ(UseProfile::NumbWatchAdsCoin(), 3);
}

TEST_F(ShopScenario, WithoutAVideoNothingChanges) {
  line.settings.ads = Settings::Ads::NoFill;
  // With one video left, a tap wrongly counted as a watched video would pay at once and so be
  // noticed.
  UseProfile::SetNumbWatchAdsTNT(1);
  Start();
  const Goods before = Holdings();
  TapCard("VideoTNT_Booster");
  EXPECT_TRUE(Says(Shown("VideoTNT_Booster"), "No video"));
  EXPECT_EQ(Caption("VideoTNT_Booster"), "1/3");
  EXPECT_EQ(ChangeSince(before), Goods{});
}

TEST_F(ShopScenario, ABoosterCardAsksForItsBoostersVideoAndAnyOtherForItsOwn) {
  line.settings.ads = Settings::Ads::NoFill;
  Start();
  auto& card = Shown<PackInShopAds>("VideoRocket_Booster");
  // For the four boosters the placement follows the gift and Daily is passed over; Coin and Heart
  // use the card's own actionWatchVideo.
  const std::tuple<GiftType, ActionWatchVideo, std::string> cases[] = {
      {GiftType::TNT_Booster, ActionWatchVideo::Daily, "TNT_Booster"},
      {GiftType::Rocket_Booster, ActionWatchVideo::Daily, "Rocket_Booster"},
      {GiftType::Freeze_Booster, ActionWatchVideo::Daily, "Freeze_Booster"},
      {GiftType::Atom_Booster, ActionWatchVideo::Daily, "Atom_Booste"},
      {GiftType::Coin, ActionWatchVideo::Daily, "Daily"},
      {GiftType::Heart, ActionWatchVideo::HeartInHearPopup, "HeartInHearPopup"},
  };
  for (const auto& [gift, placement, asked] : cases) {
    // One card plays the part of six by having its fields rewritten. With no ad to show, a tap
    // just asks and leaves the card ready for the next case.
    card.currentGift = gift;
    card.actionWatchVideo = placement;
    Analytics();
    TapCard("VideoRocket_Booster");
    EXPECT_THAT(Analytics(), Contains("ads_reward_offer placement=" + asked)) << EnumName(gift);
  }
}

TEST_F(ShopScenario, TheBarAlwaysShowsTheStoredValues) {
  Start();
  const auto hearts = GameController::Instance()->heartGame;
  EXPECT_EQ(TextOf("tvHeart"), "FULL");
  EXPECT_FALSE(IsShown("panelTime"));

  // The hearts are full at first and this call leaves 4. A display of 00:25 after 4.5 seconds fits
  // a wait of 30 seconds with 25.5 left, cut to whole seconds.
  hearts->HandleCoolDown();
  Step(4.5);
  EXPECT_EQ(TextOf("tvHeart"), "4");
  EXPECT_EQ(TextOf("tvCoolDownHeart"), "00:25");

  Tap("btnClose");
  // The coins change first with the shop closed, so that opening it has to read them, then with
  // the shop open, where the bar has to follow without a step.
  UseProfile::SetCoin(70);
  Open("ShopBox");
  EXPECT_EQ(TextOf("tvCoin"), "70");
  UseProfile::SetCoin(80);
  EXPECT_EQ(TextOf("tvCoin"), "80");

  hearts->AddUnlimitedHours(1);
  Step(0.5);
  EXPECT_EQ(TextOf("tvHeart"), "FULL");
  EXPECT_EQ(TextOf("tvCoolDownHeart"), "59:59");
  const auto& bar = Shown<CoinHeartBar>("coinHeartBar");
  EXPECT_EQ(bar.iconHeart->sprite, bar.unlimitHeart);
}

TEST_F(ShopScenario, ThePackListTakesThePriceOnceAndGrantsOnce) {
  const std::pair<std::string, Goods> packs[] = {
      {"SupportPacks", {{"hints", 5}, {"tnt", 2}, {"rockets", 2}}},
      {"ImmortalPacks", {{"unlimited", 1}}},
      {"RemoveAds", {{"no ads", 1}}},
  };
  Start("InappBox");
  EXPECT_FALSE(IsShown("shopPage"));
  for (auto [pack, expected] : packs) {
    SCOPED_TRACE(pack);
    const int price = std::stoi(TextOf(pack + "/btBuy/Face/txtPriceInapp"));
    UseProfile::SetCoin(price - 1);
    Goods before = Holdings();
    Tap(pack + "/btBuy");
    EXPECT_EQ(ChangeSince(before), Goods{});

    UseProfile::SetCoin(price);
    before = Holdings();
    Tap(pack + "/btBuy");
    // Two popups follow a purchase. The holdings are compared after both, so goods granted by each
    // of them would show up as double.
    ClaimReward("RewardIAPBox");
    ClaimReward();
    expected["coins"] = -price;
    EXPECT_EQ(ChangeSince(before), expected);
  }
  EXPECT_EQ(Prefs().GetInt("Is_Buy_support"), 1);
  EXPECT_FALSE(Answers("RemoveAds/btBuy"));
  EXPECT_TRUE(IsShown("AdBanner")) << "one that is up stays up";

  Tap("btnCoin");
  Step(0.6);
  EXPECT_EQ(SelectedTab(), "GoldTab");
  // The shop lies over the pack list and both have a btnClose, so the paths name the page. The
  // upper page is closed first.
  Tap("shopPage/Panel/btnClose");
  Tap("packsPage/Panel/btnClose");
  EXPECT_FALSE(IsShown("ShopBox"));
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());
}

TEST_F(ShopScenario, HowAPackIsPaidForDecidesWhatBuyingItDoes) {
  Start();
  IapController& store = *GameController::Instance()->iapController;
  std::vector<std::string> events;
  for (const EventID event : {EventID::BUY_PRODUCT_SUCCESS_FIRST, EventID::BUY_PRODUCT_SUCCESS}) {
    // event is captured by value because the loop variable ends with its round, while the listener
    // is called later.
    EventDispatcher::Instance()->RegisterListener(event, store, [&, event](const auto& name) {
      events.push_back(EnumName(event) + " " + std::any_cast<std::string>(name));
    });
  }
  const IAPPackPtr free = store.inappDatabase.GetPackAll(TypePackIAP::CoinPacks_1);
  const IAPPackPtr video = store.inappDatabase.GetPackAll(TypePackIAP::CoinPacks_2);

  // Bought this way, the video pack raises just the first event and pays nothing; the free one
  // raises both and pays 50.
  store.BuyProductNotInapp(video->type);
  EXPECT_EQ(UseProfile::Coin(), 0);
  store.BuyProductNotInapp(free->type);
  ClaimReward();
  EXPECT_EQ(UseProfile::Coin(), 50);
  EXPECT_TRUE(free->IsBought());
  EXPECT_THAT(events, ElementsAre("BUY_PRODUCT_SUCCESS_FIRST CoinPacks_2",
                                  "BUY_PRODUCT_SUCCESS_FIRST CoinPacks_1",
                                  "BUY_PRODUCT_SUCCESS CoinPacks_1"));

  int claims = 0;
  video->SetActClaimDone([&] { ++claims; });
  // Claim pays the video pack's 300 on top of the 50 and runs the callback once, without marking
  // the pack as bought.
  video->Claim(true);
  ClaimReward("RewardIAPBox");
  EXPECT_EQ(UseProfile::Coin(), 350);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(video->IsBought());

  store.inappDatabase.lstPacksNotInapp.clear();
  store.BuyProductNotInapp(free->type);
  EXPECT_EQ(UseProfile::Coin(), 350);
  EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("CoinPacks_1 is not for sale")));
}

}  // namespace
}  // namespace kestrum
