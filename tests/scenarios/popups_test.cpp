/*
 * Covers the popups any scene can raise, namely settings, rewards, confirmation and waiting, and
 * the effects that fly over them. The constructor has already launched into HomeScene, so a
 * scenario that changes the screen or the settings must restart and launch again. Reward callbacks
 * count up claims, which shows whether a reward is paid exactly once however its popup ends.
 * Several scenarios stop game time first, since these popups have to work in a paused game too.
 * Others keep a Ref to a node to see whether it was destroyed, hidden or used again.
 */
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/stage.h"
#include "game/framework/game_controller.h"
#include "game/popups/box_controller.h"
#include "game/popups/confirm_box.h"
#include "game/popups/popup_reward_base.h"
#include "game/popups/setting_box.h"
#include "game/popups/waiting_box.h"
#include "game/presentation/money_effect_controller.h"
#include "game/profile/use_profile.h"
#include "layouts/theme.h"
#include "support/showcase_test.h"

namespace kestrum {
namespace {

class PopupScenario : public ShowcaseTest {
 protected:
  PopupScenario() { LaunchIntoHome(); }

  void LaunchIntoHome() {
    Launch();
    // Loads the scene directly instead of waiting for the loading screen to lead there.
    Scenes::Load("HomeScene");
    Step();
  }
  void OpenSettings() { Click("btnSetting"); }
  // Shows the given number of equal rewards of 250 coins in one popup, with a single callback for
  // them all.
  void ShowReward(size_t lines = 1) {
    PopupRewardBase::Setup().Show(std::vector(lines, GiftRewardShow{GiftType::Coin, 250}),
                                  [this] { ++claims; });
    Step(kAppearSeconds);
  }
  bool IsAboveTheBanner(const Node& node) const {
    const Rect rect = Stage::ScreenRect(node);
    // Clipping to the screen area above the banner leaves a rectangle unchanged only if it lies
    // wholly inside, so a node that sticks out at the side or the top fails as well.
    return rect.Intersection({{0, kBannerHeight}, host.ScreenSize()}) == rect;
  }
  static MoneyEffectController& Effects() {
    return *GameController::Instance()->moneyEffectController;
  }

  // Belongs to the fixture, so it outlives both the popup and a restart of the game and can still
  // count a claim made while they end.
  int claims = 0;
};

TEST_F(PopupScenario, SwitchesTakeEffectAtOnceAndSurviveARelaunch) {
  OpenSettings();
  Forget();
  Tap("btnSound");
  EXPECT_EQ(TimesPlayed("click"), 1);
  Tap("btnMusic");
  Tap("btnSound");
  // The first tap was still heard before it muted the sound. The next two are silent, even the one
  // that turns the sound back on.
  EXPECT_EQ(TimesPlayed("click"), 1);
  Tap("btnVibration");
  Tap("btnClose");
  EXPECT_EQ(TimesPlayed("click"), 2);
  EXPECT_FALSE(IsShown("SettingBox"));

  Restart();
  LaunchIntoHome();
  OpenSettings();
  EXPECT_EQ(Shown<Image>("imgMusic").sprite->name, "switch_off");
  EXPECT_EQ(Shown<Image>("imgVibration").sprite->name, "switch_off");
  EXPECT_EQ(Shown<Image>("imgSound").sprite->name, "switch_on");
  // The switch for music is off and the one for sound is on, so their knobs must stand apart, off
  // to the left of on.
  EXPECT_LT(CenterOf(Shown("objMusic")).x, CenterOf(Shown("objSound")).x);

  Tap("Level_1");
  Tap("btnHome");
  Step(2);
  EXPECT_FALSE(IsShown("SettingBox"));
  EXPECT_EQ(Scenes::Current(), "HomeScene");
}

TEST_F(PopupScenario, ARewardIsClaimedOnceHoweverItsPopupEnds) {
  const std::pair<const char*, Action> endings[] = {
      {"the button", [this] { Tap("claimBtn"); }},
      {"Close", [] { Shown<BaseBox>("PopupRewardBase").Close(); }},
      {"ClaimSuccess", [] { Shown<PopupRewardBase>("PopupRewardBase").ClaimSuccess(); }},
      {"deactivation", [] { Shown("PopupRewardBase").SetActive(false); }},
  };
  OpenSettings();
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    claims = 0;
    ShowReward();
    EXPECT_EQ(TextOf("valueTxt"), "250");
    EXPECT_EQ(Shown<Canvas>("contentPool").sorting.order, 62);
    // A Ref turns null when its node is destroyed, so the check below tells a popup that is gone
    // from one that is merely hidden.
    const Ref<Node> popup = Shown("PopupRewardBase");
    end();
    Step();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(BoxController::Instance()->IsEmptyStackBox()) << "the settings are still open";
  }
}

TEST_F(PopupScenario, ARewardDrawsAboveTheBoxBeneathOnceItIsStacked) {
  OpenSettings();
  PopupRewardBase& popup = PopupRewardBase::Setup();
  EXPECT_EQ(popup.popupCanvas->sorting.order, 10000);
  popup.Show({{GiftType::Coin, 5}, {GiftType::Hint_Booster, 3}});
  // Showing the popup puts it on the stack and replaces the order of 10000 by 60. Its particles
  // follow at 61 and the rewards at 62, so each layer draws over the one before.
  EXPECT_EQ(popup.popupCanvas->sorting.order, 60);
  for (const Ref<Graphic> particles : popup.parslayer) EXPECT_EQ(particles->sorting->order, 61);
  EXPECT_EQ(popup.canvasRewardContent->sorting.order, 62);
  for (const Node& cell : popup.contentPool->Children()) {
    EXPECT_EQ(cell.Find("iconImg")->Scale(), Vec3(1.5f));
  }
}

TEST_F(PopupScenario, ASceneThatEndsUnderARewardClaimsItOnce) {
  ShowReward();
  GameController::Instance()->LoadScene("HomeScene");
  Step(2);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(IsShown("PopupRewardBase"));

  ShowReward();
  // Here the whole game ends under the popup. The count was not set back, so 2 stands for one more
  // claim.
  Restart();
  EXPECT_EQ(claims, 2);
}

TEST_F(PopupScenario, AClaimMayShowTheNextReward) {
  // The callback sets up the next reward while the first is still being claimed; ending the first
  // popup must not close or claim the new one. An empty list of rewards still has to offer the
  // claim button.
  PopupRewardBase::Setup().Show({}, [this] {
    PopupRewardBase::Setup().Show({{GiftType::RemoveAds, 0}}, [this] { ++claims; });
  });
  Step(kAppearSeconds);
  Tap("claimBtn");
  Step(kAppearSeconds);
  EXPECT_EQ(claims, 0);
  // The reward has an amount of 0, and its cell must leave the text blank rather than show a zero.
  EXPECT_EQ(TextOf("valueTxt"), "");
  Tap("claimBtn");
  EXPECT_EQ(claims, 1);
}

TEST_F(PopupScenario, AnyNumberOfRewardsFitsAShortScreen) {
  // The constructor has already launched with the usual screen, so the game has to start again to
  // be laid out for this one.
  host.screen = {1080, 1440};
  Restart();
  LaunchIntoHome();
  // 9 and 10 lie on either side of the change to cells of 240, which applies to more than nine
  // rewards.
  for (const size_t lines : {1, 4, 9, 10, 16}) {
    SCOPED_TRACE(lines);
    ShowReward(lines);
    EXPECT_EQ(Shown<GridLayout>("contentPool").cellSize == Vec2(240), lines > 9);
    EXPECT_TRUE(IsAboveTheBanner(Shown("mainPanel")));
    for (const Node& cell : Shown("contentPool").Children()) {
      EXPECT_TRUE(IsAboveTheBanner(cell));
      EXPECT_FALSE(Stage::ScreenRect(cell).Overlaps(Stage::ScreenRect(Shown("claimBtn"))));
    }
    Tap("claimBtn");
  }
}

TEST_F(PopupScenario, ACellCountsUpToExactlyItsDouble) {
  RewardIAPBox::Setup2(true).Show({{GiftType::Coin, 37}});
  Shown<RewardIAPElement>("RewardIAPElement").MakeX2();
  // The value climbs to its target over time, and after one second it has to rest on exactly 2 x
  // 37 = 74.
  Step(1);
  EXPECT_EQ(TextOf("valueTxt"), "74");
}

TEST_F(PopupScenario, AnAnimationTakesTheIconsPlaceExceptInAPackCell) {
  const TemplatePtr motion = MakeTemplate("Motion", [](Node&) {});
  PopupRewardBase::Setup().Show({{GiftType::Coin, 5, nullptr, motion}});
  Step(kAppearSeconds);
  auto& cell = Shown<RewardElement>("RewardElement");
  const auto animations = [&] {
    return std::ranges::count_if(cell.animParent->Children(), &Node::ActiveSelf);
  };
  EXPECT_EQ(animations(), 1);
  EXPECT_LT(glm::distance(CenterOf(*cell.animParent->Children().begin()), CenterOf(*cell.aura)), 1);
  EXPECT_FALSE(IsShown("iconImg"));

  // The pack cell sits on the same node and shares the icon and the parent of the animations. One
  // count therefore serves for both: it must stay at 1 while the icon comes back.
  auto& packCell = cell.GetNode().Add<RewardPackElement>();
  packCell.animParent = cell.animParent;
  packCell.iconImg = cell.iconImg;
  packCell.Init(cell.iconImg->sprite, 5, motion, false);
  EXPECT_EQ(animations(), 1);
  EXPECT_TRUE(IsShown("iconImg"));
}

TEST_F(PopupScenario, AnAnswerClosesTheConfirmBoxBeforeItsActionAsksAgain) {
  int hides = 0;
  ConfirmBox& box = ConfirmBox::Setup();
  box.actionHide = [&] { ++hides; };
  box.AddMessageYesNo(
      "Title", "First?", [] { ADD_FAILURE(); },
      [] { ConfirmBox::Setup().AddMessageYesHasCloseBtn("Title", "Second?"); }, "", "Later");
  // Game time stands still from here on, so the box can appear and close only if its motion runs
  // on unscaled time.
  Time::SetScale(0);
  Step(kAppearSeconds);
  EXPECT_EQ(TextOf("textYes") + TextOf("textNo"), "YesLater");
  EXPECT_FALSE(IsShown("closeBtn"));

  // The action of this button puts its question in the same box. The box must therefore close
  // first and act afterwards; the other way round, closing would take the second question away.
  Tap("noBtn");
  Step(kAppearSeconds);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(TextOf("messegerText"), "Second?");
  EXPECT_EQ(Inside("ConfirmBox", "mainPanel").Scale().x, 1)
      << "the shrink of the closed box must not win";
  EXPECT_FALSE(IsShown("noBtn"));
  Tap("yesBtn");
  EXPECT_FALSE(IsShown("ConfirmBox"));
  EXPECT_TRUE(BoxController::Instance()->IsEmptyStackBox());

  // With nullopt the yes label stays blank, while the no label falls back to its default, so the
  // joined text is just "No".
  ConfirmBox::Setup().AddMessageYesNo("Title", "Third?", nullptr, nullptr, std::nullopt);
  EXPECT_EQ(TextOf("textYes") + TextOf("textNo"), "No");
}

TEST_F(PopupScenario, AWaitBlocksTheSceneUntilItIsHiddenOrTimesOut) {
  int timeOuts = 0;
  Time::SetScale(0);
  WaitingBox& box = WaitingBox::Setup();
  box.ShowWaiting(1.0f, [&] { ++timeOuts; });
  Tap("btnSetting");
  EXPECT_FALSE(IsShown("SettingBox"));
  EXPECT_TRUE(BoxController::Instance()->isLockEscape);
  // Hiding must also cancel the time-out: it was due after 1 s and has not run when 1.5 s have
  // passed. The escape lock is still on after this call.
  box.HideWaiting(true);
  Step(1.5);
  EXPECT_EQ(timeOuts, 0);
  EXPECT_TRUE(BoxController::Instance()->isLockEscape);

  // This wait ends by itself after 40 s: the box is there at 39.9 s and gone at 40.1 s. It runs
  // the callback handed over with the first wait, which the box has kept.
  box.ShowWaiting(true);
  Step(39.9);
  EXPECT_TRUE(IsShown("WaitingBox"));
  Step(0.2);
  EXPECT_FALSE(IsShown("WaitingBox"));
  EXPECT_EQ(timeOuts, 1);
  EXPECT_FALSE(BoxController::Instance()->isLockEscape);

  // Without a time-out the box is still there after 60 s, well past the 40 s of the wait before.
  box.ShowWaiting(false);
  Step(60);
  EXPECT_TRUE(IsShown("WaitingBox"));
  EXPECT_EQ(timeOuts, 1);
}

TEST_F(PopupScenario, ANoticeRisesFromItsButtonOnEitherCanvasAndStaysOnTheScreen) {
  OpenSettings();
  Time::SetScale(0);
  // The first two buttons belong to the scene and the last two to the settings box, so both
  // canvases are covered.
  for (const char* name : {"btnSetting", "Level_1", "btnHome", "btnClose"}) {
    for (const bool underButton : {false, true}) {
      SCOPED_TRACE(testing::Message() << name << ' ' << underButton);
      Node& button = Shown(name);
      const std::string text = "No video at the moment!";
      if (underButton) {
        Effects().SpawnEffectText_FlyUp_UI(button, button.Position(), text, kWhite, true);
      } else {
        // This way takes a world position instead of a parent, so the button's centre on the
        // screen is converted through the main camera.
        const Vec3 place = Camera::Main()->ScreenToWorld(CenterOf(button));
        Effects().SpawnEffectText_FlyUp(place, text, kWhite, true);
      }
      const Node& plate = Shown("textPlate");
      const Rect start = Stage::ScreenRect(plate);
      EXPECT_TRUE(start.Contains(CenterOf(button)));
      // The height on the screen must match the plate's own size, so the scale of the button or
      // canvas it was spawned on may not change it.
      EXPECT_NEAR(start.Height(), plate.Size().y, 1);
      Step(0.6);
      // After 0.6 s the plate has risen by 65 and must still lie wholly on the screen, even above
      // a button near the edge. It is gone 0.1 s later.
      EXPECT_NEAR(CenterOf(plate).y - start.Center().y, 65, 0.5);
      EXPECT_TRUE(IsAboveTheBanner(plate));
      Step(0.1);
      EXPECT_FALSE(IsShown("MoneyEffect"));
    }
  }
}

TEST_F(PopupScenario, EffectsAreReusedAlsoAfterOneDiedWithItsPopup) {
  const auto notify = [](Node& parent) {
    Effects().SpawnEffectText_FlyUp_UI(parent, parent.Position(), "More Coin", kWhite, true);
    return Ref<Node>(parent.Find("MoneyEffect"));
  };
  ShowReward();
  // The effect becomes a child of the button and is destroyed along with the popup. The next
  // request must then not be given the dead node.
  const Ref<Node> lost = notify(Shown("claimBtn"));
  Tap("claimBtn");
  EXPECT_FALSE(lost);

  const Ref<Node> first = notify(Shown("Level_1"));
  // The first effect is still in flight, so a second one is needed. After a second the first is
  // free again and has to be handed out before another is made.
  EXPECT_NE(notify(Shown("Level_2")), first);
  Step(1);
  EXPECT_EQ(notify(Shown("Level_3")), first);
}

TEST_F(PopupScenario, IconsFlyToTheirTargetAndValuesShowTheirSign) {
  const Vec3 target = Shown("btnSetting").Position();
  Effects().SpawnEffect_GoDestination2(
      Vec3(0), GiftType::Coin, 5, [this] { ++claims; }, target, false, nullptr, 4);
  const Node& icon = Shown("childObj");
  Step(1.2);
  EXPECT_EQ(claims, 1);
  EXPECT_LT(glm::distance(CenterOf(icon), CenterOf(Shown("btnSetting"))), 1);

  claims = 0;
  Effects().SpawnEffect_GoDestination(
      Vec3(0), GiftType::Coin, 5, [this] { ++claims; }, target);
  Step(1.5);
  // Unlike the call above, this one runs its callback several times, and the number varies from 7
  // to 9.
  EXPECT_THAT(claims, testing::AnyOf(7, 8, 9));

  for (const auto& [value, text] : {std::pair{0, "+0"}, {-5, "-5"}}) {
    Effects().SpawnEffect_FlyUp(Vec3(0), GiftType::Coin, value, kWhite, true);
    EXPECT_EQ(TextOf("addValueTxt"), text);
    Step(1.3);
  }
}

TEST_F(PopupScenario, TheDeveloperMenuExistsOnlyWhenAskedForAndOpensTheseBoxes) {
  EXPECT_FALSE(IsShown("Showcase"));
  // The setting takes effect only with a new start, hence the restart and the second launch.
  line.settings.showcase = true;
  Restart();
  LaunchIntoHome();

  struct Case {
    const char* entry;
    const char* popup;
    const char* tapped;
  };
  for (const auto& [entry, popup, tapped] : {
           Case{"OpenRewardIAPBox", "RewardIAPBox", "claimBtn"},
           Case{"OpenCongratulationBox", "RewardCongratulationBox", "btnClose"},
           Case{"OpenConfirmBox", "ConfirmBox", "noBtn"},
           Case{"OpenWaitingBox", "WaitingBox", "msgText"},
       }) {
    SCOPED_TRACE(entry);
    Tap("Showcase");
    Tap(entry);
    Step(kAppearSeconds);
    EXPECT_FALSE(IsShown(entry));
    const Ref<Node> opened = Shown(popup);
    Tap(tapped);
    // A popup may be destroyed or only hidden when it ends, so either one counts.
    StepUntil([&] { return !opened || !opened->IsActive(); }, 4);
  }
}

}  // namespace
}  // namespace kestrum
