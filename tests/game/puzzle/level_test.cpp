/*
 * Plays whole levels and watches what follows a placement: counters, layers, the flash of a filled
 * goal, the win sequence and the drawing cost. Pieces are placed through simulated pointer input,
 * and the helpers stop at the snap itself when the frames right after it matter. Several checks
 * depend on the exact sum of the steps before them.
 */
#include <fmt/format.h>

#include "engine/skeleton/skeleton_component.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/stage.h"
#include "game/puzzle/bar_percent.h"
#include "support/play_test.h"

namespace kestrum {
namespace {

using testing::Contains;

class LevelTest : public PlayTest {
 protected:
  // Returns in the frame of the snap, with the pointer down.
  Goals& SnapNextPiece() {
    // The reference is taken before the snap, because afterwards NextPiece no longer means this
    // piece.
    Pieces& piece = NextPiece();
    LiftPiece(*this, piece);
    CarryToGoal(*this, piece);
    return *piece.goals;
  }

  void SnapLastPiece() {
    while (CurrentLevel().pieces.size() > 1) PlaceNextPiece(*this);
    SnapNextPiece();
    Up();
  }
};

TEST_F(LevelTest, LayersOpenInTurnAsTheCounterAndTheBarAdvance) {
  const LevelData& level = LaunchLevel(1);
  const Grass& first = *level.lsGrass[0];
  const Grass& second = *level.lsGrass[1];
  const size_t total = level.pieces.size();
  const size_t inFirst = first.lsGoals.size();
  EXPECT_TRUE(std::ranges::is_sorted(level.pieces, {}, &Pieces::id));
  Step(1);
  // Goals of the open layer show as black shapes, while those of later layers stay fully
  // transparent.
  EXPECT_EQ(Shown<Image>("Goat_0").color, kBlack);
  for (const Ref<Goals> goal : second.lsGoals) EXPECT_EQ(goal->thumnails->color, kClear);

  for (size_t placed = 0; placed < inFirst; ++placed) {
    // The counter tells the pieces left in the whole level, the bar the share of the current
    // layer. With 2 of 5 placed the bar stands at 0.4.
    EXPECT_EQ(TextOf("tvNumPieces"), fmt::format("{}/{}", total - placed, total));
    EXPECT_FLOAT_EQ(Shown<Image>("amount").fillAmount, 1.0 * placed / inFirst);
    EXPECT_FALSE(second.GetNode().IsActive());
    EXPECT_EQ(TimesPlayed("layer"), 0);
    PlaceNextPiece(*this);
  }
  EXPECT_EQ(Shown<Image>("amount").fillAmount, 0);
  EXPECT_EQ(TimesPlayed("layer"), 1);
  EXPECT_THAT(Logged(LogLevel::Error), Contains("GetGrass"));
  EXPECT_TRUE(second.GetNode().IsActive());
  // The bar now measures the second layer alone, having gone back to 0.
  EXPECT_EQ(Hud().barPercent->totalBar, second.lsGoals.size());
}

TEST_F(LevelTest, AFilledGoalFlashesWithoutAFlickerAndEndsPlain) {
  LaunchLevel(1);
  // The first is filled while it is still fading in, the second through a used tint material.
  for (int i = 0; i < 2; ++i) {
    const Goals& goal = SnapNextPiece();
    const Image& image = *goal.thumnails;
    float lastTint = 0;
    float peakTint = 0;
    float peakScale = 1;
    for (int frame = 0; frame < 70; ++frame, Step()) {
      const float tint = image.material->GetFloat(PropertyNamed(Goals::kTintProperty));
      // At most 0.06 a frame means the peak of 0.55 takes at least ten frames, so a sudden jump
      // fails here.
      ASSERT_NEAR(tint, lastTint, 0.06) << frame;
      ASSERT_EQ(image.color, kWhite) << frame;
      lastTint = tint;
      peakTint = std::max(peakTint, tint);
      peakScale = std::max(peakScale, goal.GetNode().Scale().x);
    }
    EXPECT_FLOAT_EQ(peakTint, 0.55f);
    EXPECT_FLOAT_EQ(peakScale, 1.07f);
    EXPECT_EQ(goal.GetNode().Scale(), Vec3(1));
    // The image must not use the shared material itself, or a tint would show on other images that
    // use it.
    EXPECT_NE(image.material, Contain()._shaderChange);
    EXPECT_TRUE(image.material->DrawsPlainly());
    Up();
  }
}

TEST_F(LevelTest, TheWinSwapsInTheMovingPictureAndThenOffersNext) {
  // Ads are removed so that none can come between the win and the next button.
  UseProfile::SetIsRemoveAds(true);
  const LevelData& level = LaunchLevel(2);
  SnapLastPiece();
  EXPECT_THAT(Logged(LogLevel::Error), Contains("Win"));
  Tap("btnHint_Booster");
  // The level is already won, so the tap must not spend a hint.
  EXPECT_EQ(UseProfile::Hint_Booster(), 3);
  Step(0.7);
  EXPECT_FALSE(IsShown("anim"));
  // The last layer's bar empties too.
  EXPECT_EQ(TimesPlayed("layer"), std::ssize(level.lsGrass));

  // Now 0.85 seconds after the snap: the moving picture appears between 0.7 and this point. The
  // next button follows between 1.7 and 2.4 seconds.
  Step(0.15);
  EXPECT_EQ(Shown<SkeletonGraphic>("anim").material->name, "SkeletonGraphicDefault_Runtime");
  EXPECT_FALSE(IsShown("Goat_0"));
  Tap("homeBtn");
  // Leaving is blocked while the win sequence runs.
  EXPECT_FALSE(SceneFade::IsFading());
  Step(0.85);
  EXPECT_FALSE(IsShown("nextBtn"));

  Step(0.7);
  EXPECT_EQ(TimesPlayed("win"), 1);
  EXPECT_EQ(std::ranges::count(transcript.attribution, "af_level_achieved", &JournalEntry::name),
            1);
  Tap("nextBtn");
  // The second tap must not count the win twice: the level goes from 2 to 3 and stays there.
  Tap("nextBtn");
  EXPECT_EQ(UseProfile::LevelEggChest(), 3);
  EXPECT_EQ(UseProfile::ListSave(), "[1,2]");
}

TEST_F(LevelTest, APlusLevelShowsGhostsAndKeepsItsLayers) {
  const LevelData& level = LaunchLevel(8);
  ASSERT_TRUE(level.isPlus);
  EXPECT_FALSE(std::ranges::is_sorted(level.pieces, {}, &Pieces::id));
  Step(1);
  const Color ghost = Shown<Image>("Goat_0").color;
  // Ghosts are the plain picture at low opacity rather than a black shape.
  EXPECT_EQ(Vec3(ghost), Vec3(1));
  EXPECT_LT(ghost.a, 0.5);

  FinishLevel(*this);
  EXPECT_EQ(Shown<Image>("Goat_0").color, kWhite);
  EXPECT_FALSE(IsShown("anim"));
}

TEST_F(LevelTest, TheBusiestFrameOfADragTakesFewDrawCalls) {
  UseProfile::SetIsRemoveAds(true);
  LaunchLevel(20);
  // Builds a crowded frame: twelve goals filled, a thirteenth still flashing, the hint hand out
  // and another piece lifted.
  for (int i = 0; i < 12; ++i) PlaceNextPiece(*this);
  SnapNextPiece();
  Up();
  Tap("btnHint_Booster");
  Step(0.55);
  const Vec2 start = CenterOf(*Contain().viewPort);
  Down(start);
  MoveTo(start + Vec2{0, 400}, 6);
  // These two make sure that the hand and the lifted piece are really there, as a quieter frame
  // would pass the limit for nothing.
  ASSERT_TRUE(HandShows());
  ASSERT_TRUE(IsShown("blockRaycast"));
  EXPECT_LE(Stage::Paint().Batches().size(), 9);
}

}  // namespace
}  // namespace kestrum
