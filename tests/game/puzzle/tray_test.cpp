/*
 * Handles the tray like a player: lifting, scrolling, dropping and snapping pieces at awkward
 * moments. After each disturbance ExpectSoundTray checks that the row has recovered. The fixed
 * cases each set up one overlap of animations, and the last test mixes random actions from a fixed
 * seed to reach others. Much rests on the release: a gap must reopen before the piece returns, and
 * the input block lasts as long.
 */
#include <random>

#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "support/play_test.h"

namespace kestrum {
namespace {

using TrayTest = PlayTest;

TEST_F(TrayTest, ADragLiftsWithinSeventyDegreesOfUpAndScrollsOtherwise) {
  Pieces& piece = *LaunchLevel(20).pieces[2];
  for (const auto& [degrees, lifts] :
       {std::pair{0.f, true}, {69.f, true}, {-69.f, true}, {180.f, false}, {71.f, false}}) {
    SCOPED_TRACE(degrees);
    // Clears what the previous angle recorded, so that the counts of 1 below hold for each case.
    Forget();
    // By a corner of the cell, which no thumbnail covers.
    const Vec2 start = Stage::ScreenRect(piece.GetNode()).At({0.03f, 0.03f});
    Down(start);
    // At 71 degrees the 60 pixels split into about 57 sideways and 20 upward, which is just too
    // flat to lift.
    MoveTo(start + Vec2(RotationZ(degrees) * Vec3{0, 60, 0}));
    EXPECT_EQ(piece.isDragging, lifts);
    EXPECT_EQ(IsShown("blockRaycast"), lifts);
    // Straight down does not lift either, but has no sideways part to scroll with.
    EXPECT_EQ(Tray().scroll->NormalizedPosition().x > 0, degrees == 71);
    EXPECT_EQ(TimesPlayed("press"), 1);
    EXPECT_EQ(host.impacts.size(), 1);
    Up();
    ExpectSoundTray();
  }
}

TEST_F(TrayTest, APieceOfALaterLayerTakesItsGoalsSizeButOnlyFliesBack) {
  // A short screen, on which the board is scaled down.
  host.screen = {1080, 1440};
  LevelData& level = LaunchLevel(1);
  Pieces& piece = *level.lsGrass[1]->lsGoals[0]->pieces;
  const Pieces& follower = *level.pieces[piece.firstIndex + 1];

  LiftPiece(*this, piece);
  MoveTo(PointerFor(piece));
  // Long enough over its goal to snap, if its layer were open.
  Step(1.5);
  const Rect lifted = Stage::ScreenRect(piece.thumnail->GetNode());
  const Rect goal = Stage::ScreenRect(piece.goals->GetNode());
  EXPECT_LT(glm::distance(lifted.min, goal.min) + glm::distance(lifted.max, goal.max), 1);
  EXPECT_FALSE(piece.isDone);
  // The next piece has moved into the slot of the lifted one, which closes the gap.
  EXPECT_NEAR(follower.GetNode().LocalPosition().x, piece.firstPos.x, 0.01);

  Up();
  ExpectSoundTray();
}

TEST_F(TrayTest, APieceSnapsWithinAFingertipOfItsGoalWhileThePointerIsDown) {
  LaunchLevel(2);
  Pieces& piece = NextPiece();
  LiftPiece(*this, piece);
  // From the side, so as not to cross the goal on the way.
  for (const Vec2 offset : {Vec2{300, 0}, Vec2{95, 0}}) {
    // Offsets of 95 and 85 pixels enclose the snapping distance; the step after a move lets the
    // piece catch up with the pointer.
    MoveTo(PointerFor(piece) + offset);
    Step(1);
  }
  EXPECT_FALSE(piece.isDone);

  MoveTo(PointerFor(piece) + Vec2{85, 0});
  Step(1);
  EXPECT_TRUE(piece.goals->isComplete);
  EXPECT_FALSE(piece.GetNode().IsActive());
  EXPECT_EQ(TimesPlayed("snap"), 1);
  ExpectSoundTray();
}

TEST_F(TrayTest, AReleasedPieceWaitsForItsGapToReopenUnlessItIsTheLast) {
  LevelData& level = LaunchLevel(1);
  for (const bool isLast : {false, true}) {
    SCOPED_TRACE(isLast);
    // Both of the last layer, so that neither can snap.
    Pieces& piece = isLast ? *level.pieces.back() : *level.lsGrass[1]->lsGoals[0]->pieces;
    LiftPiece(*this, piece);
    Step(0.5);
    Up();
    // Compared after 0.25 and 0.35 seconds: the piece hangs here until its gap is open and then
    // flies home. The last piece leaves no gap to reopen, so it sets off sooner and is not
    // blocked.
    const Vec3 released = piece.GetNode().Position();
    Step(0.25);
    EXPECT_EQ(piece.GetNode().Position() == released, !isLast);
    EXPECT_EQ(IsShown("blockRaycast"), !isLast);
    Step(0.1);
    EXPECT_NE(piece.GetNode().Position(), released);
    EXPECT_FALSE(IsShown("blockRaycast"));
    ExpectSoundTray();
  }
}

TEST_F(TrayTest, AGrabBeforeAReleasedPieceIsHomeLeavesTheRowClosed) {
  LevelData& level = LaunchLevel(1);
  LiftPiece(*this, NextPiece());
  CarryToGoal(*this, NextPiece());
  Up();
  Pieces& released = *level.pieces[2];
  LiftPiece(*this, released);
  Step(0.1);
  Up();
  // The dissolve of the filled goal lifts the block while the released piece still waits.
  StepUntil([] { return !IsShown("blockRaycast"); });
  // Confirms the awkward state before relying on it: the released piece is back under the tray's
  // parent but still well away from its slot.
  ASSERT_EQ(released.GetNode().Parent(), Tray().parentElement);
  ASSERT_GT(glm::distance(Vec2(released.GetNode().LocalPosition()), released.firstPos), 10);

  Pieces& held = *level.pieces[0];
  LiftPiece(*this, held);
  Step(0.5);
  // With the first piece held, piece i must stand in slot i - 1, including the one that was flying
  // home when the grab began.
  for (int i = 1; i < std::ssize(level.pieces); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(level.pieces[i]->GetNode().LocalPosition().x, level.pieces[i - 1]->firstPos.x,
                0.01);
  }
  Up();
  ExpectSoundTray();
}

TEST_F(TrayTest, ASecondPieceHeldThroughTheReindexKeepsItsSlot) {
  LevelData& level = LaunchLevel(1);
  LiftPiece(*this, NextPiece());
  CarryToGoal(*this, NextPiece());
  Up();
  // Lifted right after a snap, so the row is renumbered while this piece is in the air.
  LiftPiece(*this, *level.lsGrass[1]->lsGoals[0]->pieces);
  Step(1);
  // Losing focus has to drop the piece just as lifting the finger does.
  LoseFocus();
  ExpectSoundTray();
}

// Never waits for anything to settle.
class HastyPlayerTest : public PlayTest, public testing::WithParamInterface<unsigned> {
 protected:
  void Act() {
    // Out of eight, one roll taps the hint, one flicks the tray, two fumble and four try to place
    // a piece.
    switch (Roll(8)) {
      case 0: return Tap("btnHint_Booster");
      case 1: return Flick();
      case 2:
      case 3: return Fumble();
      default: return Place();
    }
  }

  // Gives 0 to sides - 1. The generator's sequence is fixed by the standard, so a failing seed can
  // be replayed.
  int Roll(int sides) { return static_cast<int>(dice() % sides); }
  void Dawdle() {
    // Half the time at most 3 frames pass, otherwise up to 31, so actions land both inside and
    // after running animations.
    for (int frames = Roll(2) ? Roll(4) : Roll(32); frames > 0; --frames) Step();
  }

 private:
  static Vec2 InTray(float share) {
    return Stage::ScreenRect(*Contain().viewPort).At({share, 0.5f});
  }

  // Lifts whatever is under the pointer, which may be nothing.
  void Pull(Vec2 from) {
    Down(from);
    // Straight up, which is within the lifting angle.
    MoveTo(from + Vec2{0, 40});
  }

  // One time in four the drag ends by losing focus.
  void LetGo() { Roll(4) ? Up() : LoseFocus(); }

  void Flick() {
    Down(InTray(0.5f));
    MoveTo(InTray(Roll(2) ? 0.2f : 0.8f), 1 + Roll(6));
    LetGo();
  }

  void Fumble() {
    Pull(InTray(static_cast<float>(1 + Roll(9)) / 10));
    Dawdle();
    LetGo();
  }

  // Any piece in view that has an open goal.
  void Place() {
    for (const Ref<Goals> goal : CurrentLevel().currentGrass->lsGoals) {
      Pieces& piece = *goal->pieces;
      if (piece.isDone || !piece.IsPieceVisible()) continue;
      Pull(CenterOf(piece.GetNode()));
      // The pull may have lifted nothing, for instance while input is blocked; then the pointer is
      // simply let go.
      if (piece.isDragging) CarryToGoal(*this, piece);
      return LetGo();
    }
    // No open goal has its piece in view, so the tray is scrolled to make progress possible on a
    // later turn.
    ScrollTo(NextPiece().GetNode());
  }

  std::mt19937 dice{GetParam()};
};

TEST_P(HastyPlayerTest, TheTraySettlesIntoAnEvenRow) {
  // Plenty of hints, so that random taps never run into the video offer.
  UseProfile::SetHint_Booster(1000);
  const LevelData& level = LaunchLevel(20);
  // currentGrass becomes null once the last layer is done. It is tested again inside the burst,
  // since an act may finish the level.
  while (level.currentGrass && !HasFailure()) {
    for (int acts = 1 + Roll(10); acts > 0 && level.currentGrass; --acts) {
      Act();
      Dawdle();
    }
    ExpectSoundTray();
    // The button must be usable exactly when no hand shows, otherwise a hint was left hanging.
    EXPECT_NE(Shown<Button>("btnHint_Booster").interactable, HandShows());
  }
  EXPECT_THAT(level.pieces, testing::IsEmpty());
}

// The upper end is exclusive, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, HastyPlayerTest, testing::Range(1u, 7u));

}  // namespace
}  // namespace kestrum
