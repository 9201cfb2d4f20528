/*
 * Pins down the exact frame in which waits, nested routines, tweens and sequences end. Mark makes
 * an action that notes the current frame number; the tests hand it to routines and tweens, move
 * time with Step, and compare the collected frames. The expected numbers rest on 60 frames per
 * second of real time, counted from frame 0 at the start of a test.
 */
#include "engine/time/time.h"
#include "engine/tweens/node_tweens.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Frames = std::vector<int64_t>;

class Timing : public GameTest {
 protected:
  Action Mark() {
    return [this] { marks.push_back(Time::Frame()); };
  }

  Node& node = Node::Create("n");
  Component& owner = node.Add<Component>();
  Frames marks;
};

// The wait and the action are taken by value, so they live in the routine itself and outlast the
// caller's temporaries.
template <class Wait>
Routine MarkAfter(Wait wait, Action mark) {
  co_await wait;
  mark();
}

Routine MarkAroundAFrame(Action mark) {
  mark();
  co_await NextFrame();
  mark();
}

Routine MarkAfterNested(Routine nested, Action mark) {
  co_await NextFrame();
  co_await std::move(nested);
  mark();
}

TEST_F(Timing, EachWaitEndsInItsFrame) {
  Time::SetScale(0.5f);
  const auto frameOf = [&](auto wait) {
    const int64_t start = Time::Frame();
    const RoutineHandle routine = owner.StartRoutine(MarkAfter(wait, Mark()));
    StepUntil([&] { return !routine.IsRunning(); });
    return marks.back() - start;
  };
  // At half speed, 0.5 s of game time takes 1 s, or 60 frames, while 0.5 s of real time takes 30.
  // The tween's 0.1 s makes 12 frames, and its wait ends one frame later.
  EXPECT_EQ(frameOf(FixedStep()), 3);
  EXPECT_EQ(frameOf(NextFrame()), 1);
  EXPECT_EQ(frameOf(Seconds(0.5f)), 60);
  EXPECT_EQ(frameOf(RealSeconds(0.5f)), 30);
  EXPECT_EQ(frameOf(Until([checks = 0]() mutable { return ++checks == 4; })), 4);
  EXPECT_EQ(frameOf(TweenScale(node, 2, 0.1f)), 13);
}

TEST_F(Timing, TheFirstStepRunsInsideTheStart) {
  const int64_t start = Time::Frame();
  owner.StartRoutine(MarkAroundAFrame(Mark()));
  EXPECT_THAT(marks, ElementsAre(start));
  Step();
  EXPECT_THAT(marks, ElementsAre(start, start + 1));
}

TEST_F(Timing, EndOfFrameComesInTheSameFrame) {
  CallAfter(owner, 0, [&] { owner.StartRoutine(MarkAfter(EndOfFrame(), Mark())); });
  Step();
  EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(Timing, ANestedRoutineHandsBackAtOnceAndStopsWithItsCaller) {
  owner.StartRoutine(MarkAfterNested(MarkAfter(Seconds(0.5f), Mark()), Mark()));
  Step(1);
  // The nested routine begins when it is awaited in frame 1, not when it is created, and 30 frames
  // later both marks fall in the same frame.
  EXPECT_THAT(marks, ElementsAre(31, 31));

  marks.clear();
  const RoutineHandle outer =
      owner.StartRoutine(MarkAfterNested(MarkAfter(Seconds(0.5f), Mark()), Mark()));
  // Stops the outer routine while the nested one is in the middle of its wait.
  Step(0.2);
  outer.Stop();
  Step(1);
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Timing, ReactivationDoesNotReviveARoutineButATweenPlaysOn) {
  owner.StartRoutine(MarkAfter(NextFrame(), Mark()));
  TweenScale(node, 3, 0.5f);
  node.SetActive(false);
  node.SetActive(true);
  Step(0.25);
  // From 1 towards 3 that makes 1 + 2 * 0.75 = 2.5.
  EXPECT_FLOAT_EQ(node.Scale().x, 2.5f) << "a quadratic ease-out has covered three quarters";
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Timing, OnlyUnscaledTweensPlayWhileTimeStandsStill) {
  Time::SetScale(0);
  TweenScale(node, 2, 0.5f).OnComplete(owner, Mark());
  TweenSize(node, {10, 20}, 0.5f)
      .SetDelay(0.5f)
      .SetEase(Ease::OutBack)
      .Unscaled()
      .OnComplete(owner, Mark());
  Step(2);
  // Delay and duration are 0.5 s each, together 60 frames. The scaled tween gets no time and so
  // never completes.
  EXPECT_THAT(marks, ElementsAre(60));
  EXPECT_EQ(node.Size(), Vec2(10, 20));
  EXPECT_EQ(node.Scale().x, 1);
}

TEST_F(Timing, ASequencePlaysItsPartsInTurnAndCompletesLast) {
  Tween::Sequence(node)
      .Append(TweenScale(node, 2, 0.25f).OnComplete(owner, Mark()))
      .Join(TweenLocalMove(node, {9, 0, 0}, 0.5f).OnComplete(owner, Mark()))
      .Append(TweenScale(node, 4, 0.5f).SetEase(Ease::Linear).OnComplete(owner, Mark()))
      .OnComplete(owner, [&] { marks.push_back(0); });
  Step(0.75);
  EXPECT_NEAR(node.Scale().x, 3, 1e-3) << "a part starts from where the value is at its turn";
  Step(1);
  // The first two parts start together and end after 15 and 30 frames. The third waits for the
  // longer of them and runs from 30 to 60, so after 45 frames it is halfway from 2 to 4. The 0
  // stands for the sequence's own completion, after that of its last part.
  EXPECT_THAT(marks, ElementsAre(15, 30, 60, 0));
}

TEST_F(Timing, KillingByTargetLeavesTheValueAndSkipsTheCompletion) {
  Node& other = Node::Create("other");
  Tween::Sequence(node).Append(TweenScale(other, 2, 1).OnComplete(owner, Mark()));
  TweenSize(other, {5, 5}, 1);
  Step(0.5);
  // The sequence belongs to `node` though its part scales `other`, so the part stops at 1 + 0.75,
  // while the separate size tween on `other` plays to its end.
  Tween::KillAll(node);
  Step(1);
  EXPECT_FLOAT_EQ(other.Scale().x, 1.75f);
  EXPECT_EQ(other.Size(), Vec2(5, 5));
  EXPECT_THAT(marks, IsEmpty());
}

}  // namespace
}  // namespace kestrum
