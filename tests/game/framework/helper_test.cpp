/*
 * Checks the general helpers: delayed and repeated actions, waits on time and animation, random
 * draws, shuffles, sorting, geometry and countdowns. Timed helpers run as routines on one
 * component and leave a mark in a shared string when they call back. Step moves the clock, so the
 * string compared between steps shows both the order and the moment of each call. The remaining
 * helpers are called directly and compared with worked values.
 */
#include "game/framework/helper.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "game/framework/animator_waits.h"
#include "game/framework/wexl.h"
#include "game/framework/yielders.h"
#include "game/profile/gift_type.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Turns a wait into a visible mark. The wait is taken by value, so the routine's frame holds it
// while suspended; calls is a reference and has to outlive the routine.
template <class Wait>
Routine AwaitThenMark(Wait wait, std::string& calls, char mark) {
  co_await wait;
  calls += mark;
}

class HelperTest : public GameTest {
 protected:
  Action Note(char mark) {
    return [this, mark] { calls += mark; };
  }

  Node& node = Node::Create("Runner");
  Component& runner = node.Add<Component>();
  std::string calls;
};

// With the scale at 0, only the real-time delay and the condition can finish during the first
// second. The scaled delay starts counting once the scale is 1, so it needs 0.25 + 0.05 to reach
// 0.3. A condition that already holds still waits for a step.
TEST_F(HelperTest, DelayedActionsFollowTheirOwnClocks) {
  Time::SetScale(0);
  runner.StartRoutine(Helper::StartAction(Note('g'), 0.3f));
  runner.StartRoutine(Helper::StartActionRealTime(Note('r'), 0.3f));
  runner.StartRoutine(Helper::StartAction(Note('c'), [] { return true; }));
  EXPECT_EQ(calls, "");
  Step(1);
  Time::SetScale(1);
  Step(0.25);
  EXPECT_EQ(calls, "cr");
  Step(0.05);
  EXPECT_EQ(calls, "crg");
}

TEST_F(HelperTest, ThreadsRepeatUntilTheirStop) {
  runner.StartRoutine(Helper::StartThread(Note('a'), 2, Note('!')));
  // A limit of 2 gives 50 calls rather than 100, which fits pauses of 0.02 with the last second
  // left out: (2 - 1) / 0.02 = 50.
  Step(3);
  EXPECT_EQ(calls, std::string(50, 'a') + '!');

  calls.clear();
  // The stop condition reads what the action writes, so the string must be empty at the start; the
  // third check sees aa and ends the thread.
  const auto isDone = [&] { return calls == "aa"; };
  runner.StartRoutine(Helper::StartThread(Note('a'), isDone, Note('!'), 0.1f));
  Step(1);
  EXPECT_EQ(calls, "aa!");

  // A limit within a second of the first pause, or a stop that holds at once, only stops.
  calls.clear();
  runner.StartRoutine(Helper::StartThread(Note('a'), 1.02f, Note('!')));
  runner.StartRoutine(Helper::StartThread(
      Note('b'), [] { return true; }, Note('?'), 0.1f));
  // The stop callback may be null. This thread then ends without leaving a mark.
  runner.StartRoutine(Helper::StartThread(Note('c'), 1.02f, nullptr));
  EXPECT_EQ(calls, "");
  Step(0.5);
  EXPECT_EQ(calls, "!?");
}

TEST_F(HelperTest, SharedWaitsAreOnePerDuration) {
  EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
  EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(0.25f));
  // Both routines begin from the one shared wait, yet each has to finish by itself after 0.5:
  // neither at 0.45, both by 0.55.
  runner.StartRoutine(AwaitThenMark(Yielders::Get(0.5f), calls, 'a'));
  runner.StartRoutine(AwaitThenMark(Yielders::Get(0.5f), calls, 'b'));
  Step(0.45);
  EXPECT_EQ(calls, "");
  Step(0.1);
  EXPECT_EQ(calls, "ab");
}

TEST_F(HelperTest, AnimationWaitsCheckTheNameOnceThenOnlyTheTime) {
  const AnimatorLayer layer{.states = {{"Wave", 0.5f}, {"Rest", 2}}};
  auto& animator =
      node.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{{layer}}));
  // Wave lasts 0.5, so after a full second it has already run through. The wait below then needs
  // just two steps, one to see the name and one to see the time.
  Step(1);
  runner.StartRoutine(
      AwaitThenMark(Vormick::WaitForAnimationToFinish(animator, "Wave", 0), calls, 'f'));
  runner.StartRoutine(
      AwaitThenMark(Vormick::WaitForAnimationToFinish(animator, "Never", 0), calls, 'n'));
  Step();
  EXPECT_EQ(calls, "");
  Step();
  EXPECT_EQ(calls, "f");

  // Once the name has been seen, the time of whatever state follows decides.
  runner.StartRoutine(
      AwaitThenMark(Vormick::WaitForAnimationToFinish(animator, "Wave", 0), calls, 'l'));
  // This step lets the wait see Wave before the state changes. Without it the name would never
  // match, as Rest is playing from the next line on. After that the 2 seconds of Rest decide: 1.9
  // is too early, 2.1 is enough.
  Step();
  animator.Play("Rest");
  Step(1.9);
  EXPECT_EQ(calls, "f");
  Step(0.2);
  EXPECT_EQ(calls, "fl");

  // While time stands still Wave is the chosen state but does not advance, and the wait for its
  // start holds until the clock moves.
  Time::SetScale(0);
  animator.Play("Wave");
  runner.StartRoutine(
      AwaitThenMark(Vormick::WaitForAnimationToStart(animator, "Wave", 0), calls, 's'));
  Step(1);
  EXPECT_EQ(calls, "fl");
  Time::SetScale(1);
  Step();
  EXPECT_EQ(calls, "fls");
}

TEST_F(HelperTest, PlayAndWaitCallsBackWhenTheStateHasRunThrough) {
  const AnimatorLayer layer{.states = {{"Rest"}, {"Wave", 0.5f}}};
  node.Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{{layer}}));
  // A state the controller does not have never leads to a callback, so m stays absent while w
  // arrives after the 0.5 of Wave.
  runner.StartRoutine(Helper::HandleActionPlayAndWait(node, "Missing", Note('m')));
  runner.StartRoutine(Helper::HandleActionPlayAndWait(node, "Wave", Note('w')));
  Step(0.45);
  EXPECT_EQ(calls, "");
  Step(0.1);
  EXPECT_EQ(calls, "w");
}

// The turn stops with about 7.5 degrees left and does not snap to the target. A node that starts 5
// degrees away is already close enough: it keeps its rotation exactly, but the callback still
// comes, one step later.
TEST_F(HelperTest, ARotationEndsJustShortOfItsTarget) {
  runner.StartRoutine(Helper::DOLocalRotateQuaternion(RotationZ(90), 5, node, Note('!')));
  Step(2);
  EXPECT_EQ(calls, "!");
  EXPECT_NEAR(glm::degrees(glm::angle(node.LocalRotation())), 82.5, 0.5);

  Node& near = Node::Create("Near");
  near.SetLocalRotation(RotationZ(85));
  runner.StartRoutine(Helper::DOLocalRotateQuaternion(RotationZ(90), 5, near, Note('n')));
  EXPECT_EQ(calls, "!");
  Step();
  EXPECT_EQ(calls, "!n");
  EXPECT_EQ(near.LocalRotation(), RotationZ(85));
}

TEST_F(HelperTest, RandomDrawsKeepToTheirExclusions) {
  for (int i = 0; i < 30; ++i) {
    // A negative lower bound yields no negative numbers: 0, 1 and 2 are the candidates here, and
    // excluding 1 leaves 0 and 2. Repeated exclusions and ones outside the range do no harm.
    EXPECT_THAT(Helper::RandomCustom(-2, 3, {1, 1, 7}), AnyOf(0, 2));
    EXPECT_THAT(Helper::RandomUnduplicated(3, {3, 4, 5}), AnyOf(4, 5));
  }
  // When every entry equals the number to avoid, that number comes back; when the exclusions use
  // up the whole list, the answer is 0. RandomCustom throws instead once no candidate is left.
  EXPECT_EQ(Helper::RandomUnduplicated(3, {3, 3}), 3);
  EXPECT_EQ(Helper::RandomUnduplicated({1, 2}, {1, 2}), 0);
  EXPECT_THROW(Helper::RandomCustom(-2, 2, {0, 1}), std::invalid_argument);
  EXPECT_THROW(Helper::RandomCustom(-5, 0, {}), std::invalid_argument);
  EXPECT_LE(Wexl::RandomEnumValue<GiftType>(), GiftType::Hint_Booster);
}

TEST_F(HelperTest, NumbersAreCutDownNotRounded) {
  EXPECT_FLOAT_EQ(Helper::DecimalRounding(3.14159f, 2), 3.14f);
  EXPECT_FLOAT_EQ(Helper::DecimalRounding(-2.567f, 1), -2.5f);
  // Unlike DecimalRounding, which cuts towards zero, this one cuts downwards: -0.5 becomes -1, not
  // 0.
  EXPECT_EQ(Wexl::VectorToInt({-0.5f, 1.5f}), Vec2(-1, 1));
}

TEST_F(HelperTest, ShufflesKeepToTheirOwnSequence) {
  const auto secondOrder = [&](int drawsBetween) {
    // Both runs have to begin at the same point of the shuffle sequence, or their second orders
    // could not be compared. Equal results then show that draws from Random do not move that
    // sequence on.
    Restart();
    std::vector<int> list(8);
    std::iota(list.begin(), list.end(), 0);
    Wexl::Shuffle(list);
    for (int i = 0; i < drawsBetween; ++i) Random::Range(0, 100);
    Wexl::Shuffle(list);
    return list;
  };
  EXPECT_EQ(secondOrder(0), secondOrder(5));
}

TEST_F(HelperTest, ShuffleGivesEveryOrderEvenOdds) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 12'000; ++i) {
    std::vector list{1, 2, 3};
    Wexl::Shuffle(list);
    ++seen[list];
  }
  EXPECT_EQ(seen.size(), 6u);
  // Six orders share 12,000 shuffles, 2000 each. Chance alone spreads a count by about 41, so 150
  // is generous, yet a shuffle that swaps each place with any of the three would be caught: its 27
  // paths give some orders 4/27, about 1778.
  for (const auto& [order, times] : seen) EXPECT_NEAR(times, 2000, 150);
}

TEST_F(HelperTest, SortingTakesTheEarliestOfEquals) {
  std::vector list{21, 12, 11, 5};
  // Only the tens are compared, so 12 and 11 are equal. Swapping 5 with 21 gives 5, 12, 11, 21,
  // and the earlier 12 then stays in front; taking the last of equals would put 11 there.
  Helper::SelectionSortList(list, [](int a, int b) { return a / 10 - b / 10; });
  EXPECT_THAT(list, ElementsAre(5, 12, 11, 21));
}

TEST_F(HelperTest, RowsHoldEveryItemWithinTheirWidth) {
  EXPECT_THAT(Helper::SetPos(11, 7), ElementsAre(5, 5, 1));
  EXPECT_THAT(Helper::SetPos(26, 7), ElementsAre(2, 5, 6, 6, 5, 2));
  EXPECT_THAT(Helper::SetPos(48, 7), ElementsAre(5, 6, 6, 7, 7, 6, 6, 5));
  for (int width = 3; width < 12; ++width) {
    for (int count = 0; count < 150; ++count) {
      // A row layout must neither lose nor add items, including for a count of 0, whose rows have
      // to sum to 0.
      const std::vector<int> rows = Helper::SetPos(count, width);
      ASSERT_EQ(std::accumulate(rows.begin(), rows.end(), 0), count);
      ASSERT_THAT(rows, testing::Each(testing::Le(width)));
    }
  }
}

// The two direction functions agree at 45, 90 and 360 degrees but not at 135, where they point in
// opposite directions.
TEST_F(HelperTest, DirectionsTurnClockwise) {
  const float half = std::sqrt(0.5f);
  const struct {
    float angle;
    Vec3 first, second;
  } kCases[] = {
      {45, {half, -half, 0}, {half, -half, 0}},
      {90, {0, -1, 0}, {0, -1, 0}},
      {135, {half, half, 0}, {-half, -half, 0}},
      {360, {0, 1, 0}, {0, 1, 0}},
  };
  for (const auto& [angle, first, second] : kCases) {
    EXPECT_LT(distance(Helper::GetDirectionFromAngle({1, 0, 0}, angle, Vec3(2)), first), 1e-5);
    EXPECT_LT(distance(Helper::GetDirectionFromAngle_2({1, 0, 0}, angle, Vec3(2)), second), 1e-5);
  }
  const auto aboutY = [](float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
  };
  // True means that the shorter way is towards growing angles: 170 to 200 is 30 up, whereas 10 to
  // 350 is 20 down.
  EXPECT_TRUE(Helper::GetRotateDirection(aboutY(170), aboutY(200)));
  EXPECT_FALSE(Helper::GetRotateDirection(aboutY(10), aboutY(350)));
}

TEST_F(HelperTest, ManualTimersFireOnce) {
  // The timers move by the length of the current frame, so one has to have passed. The first call
  // falls short of 0.025, the second reaches it and the third reports that the timer is spent.
  Step();
  float up = 0;
  float down = 0.025f;
  for (const int answer : {0, 1, -1}) {
    EXPECT_EQ(Wexl::ManualInvoke(up, 0.025f), answer);
    EXPECT_EQ(Wexl::ManualCoutdown(down), answer);
  }
  EXPECT_EQ(Wexl::ManualInvoke(up, -1), 1);
}

// The ratio is width to height, so 1080 by 1920 counts as sixteen to nine while the same screen on
// its side does not.
TEST_F(HelperTest, AspectsAreExactAndUpright) {
  const struct {
    Vec2 screen;
    bool fourThree, sixteenNine;
  } kCases[] = {
      {{1080, 1920}, false, true},
      {{1920, 1080}, false, false},
      {{1440, 1920}, true, false},
      {{1080, 2400}, false, false},
  };
  for (const auto& [screen, fourThree, sixteenNine] : kCases) {
    host.screen = screen;
    EXPECT_EQ(Helper::IsFourThreeAspect(), fourThree) << screen.x << "x" << screen.y;
    EXPECT_EQ(Helper::IsSixteenNineAspect(), sixteenNine) << screen.x << "x" << screen.y;
  }
}

TEST_F(HelperTest, RectanglesOverlapAtAnEdgeButNotAcrossDepths) {
  Node& other = Node::Create("Other");
  node.SetSizeDelta({10, 10});
  other.SetSizeDelta({10, 10});
  other.SetPosition({10, 0, 1});
  EXPECT_FALSE(Wexl::isUIOverLaps(node, other));
  // Half widths of 5 and centres 10 apart make the edges touch, which counts as overlap. The
  // collider below then replaces the size of other: its half width of 4 leaves a gap of 1.
  other.SetPosition({10, 0, 0});
  EXPECT_TRUE(Wexl::isUIOverLaps(node, other));
  other.Add<BoxCollider2D>().size = {8, 8};
  EXPECT_FALSE(Wexl::isUIOverLaps(node, other));
}

}  // namespace

}  // namespace kestrum
