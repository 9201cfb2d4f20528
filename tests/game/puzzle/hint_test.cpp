/*
 * Plays the hint booster in real levels: a tap spends a hint, the tray scrolls to a piece, and a
 * hand loops from that piece to its goal until a placement ends it. Timing matters throughout,
 * because the checks fall between these stages. The tutorial, which presses the same booster on
 * level one, is tested there too, and its step sequence once more on bare nodes.
 */
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "game/framework/game_controller.h"
#include "game/profile/data_contain.h"
#include "game/puzzle/booster_hint.h"
#include "game/puzzle/hand_hint.h"
#include "game/puzzle/tutorial.h"
#include "support/play_test.h"

namespace kestrum {
namespace {

class HintTest : public PlayTest {
 protected:
  static bool CanAsk() { return Shown<Button>("btnHint_Booster").interactable; }
  static float HandTo(const Component& target) {
    const Node& hand = Contain().boosterHint->currentHandHint->GetNode();
    return glm::distance(CenterOf(hand), CenterOf(target.GetNode()));
  }

  // To whichever end of the tray is further from the next piece.
  void ScrollAway() {
    const auto& row = CurrentLevel().pieces;
    // For index 3 in a row of 20, 6 < 20 picks the last piece; for index 12, 24 picks the first.
    ScrollTo((NextPiece().firstIndex * 2 < std::ssize(row) ? row.back() : row.front())->GetNode());
    ASSERT_FALSE(NextPiece().IsPieceVisible());
  }
};

TEST_F(HintTest, TheHandLoopsFromPieceToGoalUntilAnyPlacement) {
  const LevelData& level = LaunchLevel(20);
  const Pieces& piece = NextPiece();
  ScrollAway();
  Tap("btnHint_Booster");
  // The hint is paid for at the tap, while the hand waits for the scroll to finish.
  EXPECT_EQ(TextOf("tvNum"), "2");
  EXPECT_FALSE(HandShows());
  Step(0.3);
  EXPECT_TRUE(piece.IsPieceVisible());

  for (int pass = 0; pass < 2; ++pass) {
    // On the piece, the hand only ever grows clearer until it sets off.
    float alpha = 0;
    for (int frame = 0; frame < 27; ++frame) {
      Step(1.0 / 60);
      // Frames in which the hand is away from the piece are left out, so the fade is judged only
      // where it rests.
      if (HandTo(piece) > 1) continue;
      EXPECT_GE(Shown<Image>("img").color.a, alpha) << "pass " << pass << ", frame " << frame;
      alpha = Shown<Image>("img").color.a;
    }
    EXPECT_LT(HandTo(piece), 1);
    EXPECT_GT(alpha, 0.9);
    Step(1.1);
    EXPECT_LT(HandTo(*piece.goals), 1);
    Step(0.3);
  }
  Tap("btnHint_Booster");
  // A tap while the hand shows costs nothing.
  EXPECT_EQ(UseProfile::Hint_Booster(), 2);

  PlacePiece(*this, *level.currentGrass->lsGoals[1]->pieces);
  EXPECT_FALSE(HandShows());
  EXPECT_TRUE(CanAsk());
}

TEST_F(HintTest, TheHandStartsFromItsPieceInTheAirAndLeavesWithIt) {
  LaunchLevel(2);
  // The second hand is the first one again, out of the pool.
  for (int hint = 0; hint < 2; ++hint) {
    Pieces& piece = NextPiece();
    Tap("btnHint_Booster");
    Step(0.8);
    // The hand must be drawn at its own size, also when the pool hands it out a second time under
    // a scaled parent or with old values.
    EXPECT_LT(glm::distance(Stage::ScreenRect(Shown("img")).Size(), Shown("img").Size()), 1);

    LiftPiece(*this, piece);
    MoveTo(PointerFor(piece) + Vec2{300, 0});
    // Waiting for the goal first and the piece second forces a new pass of the loop. That pass
    // must start from where the piece is held now, not from its place in the tray.
    StepUntil([&] { return HandTo(*piece.goals) < 1; });
    StepUntil([&] { return HandTo(piece) < 1; });
    EXPECT_TRUE(piece.isDragging);

    CarryToGoal(*this, piece);
    // Checked before the pointer goes up, as the snap itself ends the hint.
    EXPECT_FALSE(HandShows());
    EXPECT_TRUE(CanAsk());
    Up();
    ExpectSoundTray();
  }
}

TEST_F(HintTest, NoHandAppearsForAPiecePlacedWhileTheTrayScrolls) {
  LaunchLevel(2);
  Pieces& piece = NextPiece();
  LiftPiece(*this, piece);
  MoveTo(PointerFor(piece));
  // The lifted piece trails the pointer, so it is still on its way to the goal when the hint is
  // asked for.
  StepUntil([&] {
    return glm::distance(CenterOf(piece.GetNode()), CenterOf(piece.goals->GetNode())) < 200;
  });
  // As the tutorial does, whatever the player's finger is doing.
  Contain().boosterHint->HandleHint_Booster();
  // Asking is blocked from the request on, even before a hand exists, and must be freed again
  // although none ever appears.
  EXPECT_FALSE(CanAsk());
  Step(0.5);
  EXPECT_TRUE(piece.isDone);
  EXPECT_FALSE(HandShows());
  EXPECT_TRUE(CanAsk());
}

TEST_F(HintTest, ARowThatFitsTheTrayStaysPut) {
  const LevelData& level = LaunchLevel(2);
  while (level.pieces.size() > 1) PlaceNextPiece(*this);
  LiftPiece(*this, NextPiece());
  Up();
  Tap("btnHint_Booster");
  ExpectSoundTray();
  EXPECT_TRUE(HandShows());
  EXPECT_TRUE(NextPiece().IsPieceVisible());
}

TEST_F(HintTest, WithNoHintLeftAVideoGivesThree) {
  UseProfile::SetHint_Booster(0);
  LaunchLevel(2);
  EXPECT_TRUE(IsShown("objAds"));
  EXPECT_FALSE(IsShown("tvNum"));

  host.online = false;
  Tap("btnHint_Booster");
  // Without a connection the player gets a message and no hints.
  EXPECT_TRUE(Reads("No video at the moment!"));
  EXPECT_EQ(UseProfile::Hint_Booster(), 0);

  host.online = true;
  Tap("btnHint_Booster");
  StepUntil([] { return IsShown("AdRewarded"); });
  Tap("AdClose");
  Step(1);
  // Exactly one reward entry may be on screen, counted by node name because a lookup alone would
  // not reveal a duplicate.
  EXPECT_EQ(std::ranges::count(ActiveNodes(), "valueTxt", &Node::Name), 1);
  EXPECT_EQ(TextOf("valueTxt"), "3");
  EXPECT_EQ(
      Shown<Image>("iconImg").sprite,
      GameController::Instance()->dataContain->giftDatabase.GetIconItem(GiftType::Hint_Booster));
  Tap("claimBtn");
  Step(1);
  EXPECT_EQ(TextOf("tvNum"), "3");
  EXPECT_FALSE(IsShown("objAds"));
  EXPECT_FALSE(IsShown("claimBtn"));
  EXPECT_TRUE(CanAsk());
}

TEST_F(HintTest, OnLevelOneTheTutorialPressesHintHalfASecondAfterTheLoad) {
  Launch();
  // The half second counts from the moment the level data exists, so the wait ends there and not
  // at the scene load.
  StepUntil([] {
    const auto play = GamePlayController::Instance();
    return play && play->playerContain->levelData;
  });
  EXPECT_FALSE(IsShown("homeBtn"));
  Step(0.45);
  EXPECT_EQ(UseProfile::Hint_Booster(), 3);
  Step(0.1);
  EXPECT_EQ(UseProfile::Hint_Booster(), 2);
  EXPECT_TRUE(HandShows());
  EXPECT_FALSE(CanAsk());
}

// A tutorial step that counts its starts and ends when the test allows it.
class RecordingStep final : public TutorialBase {
 public:
  // The name becomes the end of the preference key, so node "B" is remembered under
  // "is_done_tutB".
  void SetNameTut() override { nameTut = GetNode().Name(); }
  void StartTut() override { ++starts; }
  bool IsCanEndTut() override { return mayEnd; }

  int starts = 0;
  bool mayEnd = false;
};

using TutorialTest = GameTest;

TEST_F(TutorialTest, StepsRunInOrderAndThoseThatEndedStayDone) {
  auto& tutorial = Node::Create("Tutorial").Add<TutorialFunController>();
  auto& first = Node::Create("A").Add<RecordingStep>();
  auto& second = Node::Create("B").Add<RecordingStep>();
  tutorial.tutorials = {first, second};
  tutorial.Init();
  tutorial.StartTut();
  // The first step may not end yet, so this must not move on.
  tutorial.NextTut();
  EXPECT_EQ(second.starts, 0);

  first.mayEnd = second.mayEnd = true;
  tutorial.NextTut();
  // Starting over skips the finished first step and starts the second again, hence its two starts.
  tutorial.Init();
  tutorial.StartTut();
  EXPECT_EQ(first.starts, 1);
  EXPECT_EQ(second.starts, 2);

  tutorial.NextTut();
  // One call more than there are steps; the index must stay at 2, just past the last.
  tutorial.NextTut();
  EXPECT_EQ(tutorial.currentIDTut, 2);
  EXPECT_EQ(Prefs().GetInt("is_done_tutB"), 1);
}

}  // namespace
}  // namespace kestrum
