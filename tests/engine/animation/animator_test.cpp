/*
 * Steps an Animator through a controller with one layer and checks states, triggers and bad names.
 * Grow and Pulse scale the node to 1 plus their progress, so its scale shows the pose reached.
 */
#include "engine/animation/animator.h"

#include "engine/time/time.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

class AnimatorTest : public GameTest {
 protected:
  AnimatorTest() {
    const auto grow = [](Node& posed, float progress) { posed.SetScale(1 + progress); };
    const AnimatorLayer layer{
        .states = {{"Rest"}, {"Grow", 0.5f, false, grow}, {"Pulse", 0.5f, true, grow}},
        .transitions = {{"Selected", "Grow"}, {"Normal", "Rest"}}};
    animator.SetController(std::make_shared<AnimatorController>(AnimatorController{{layer}}));
  }

  Node& node = Node::Create("Tab");
  Animator& animator = node.Add<Animator>();
};

TEST_F(AnimatorTest, AStateEndsOnItsLastPoseUnlessItLoops) {
  animator.Play("Grow");
  Step(0.25);
  // Playing the running state again doesn't restart it: 0.25 and 0.5 seconds over a length of 0.5
  // give 1.5, while the pose stays at progress 1.
  animator.Play("Grow");
  Step(0.5);
  EXPECT_EQ(node.Scale().x, 2);
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 1.5, 1e-4);

  animator.Play("Pulse");
  // 1.5 rounds leave the loop at progress 0.5.
  Step(0.75);
  EXPECT_NEAR(node.Scale().x, 1.5, 1e-4);
}

TEST_F(AnimatorTest, ATriggerWaitsForARunningAnimatorAndIsUsedOnce) {
  node.SetActive(false);
  animator.SetTrigger("Selected");
  animator.SetTrigger("Normal");
  animator.ResetTrigger("Normal");
  Step();
  EXPECT_EQ(animator.CurrentState().name, "Rest");

  node.SetActive(true);
  Step(0.1);
  EXPECT_EQ(animator.CurrentState().name, "Grow");
  // Were "Selected" still pending, the next step would lead back to Grow.
  animator.Play("Pulse");
  Step();
  EXPECT_EQ(animator.CurrentState().name, "Pulse");
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreLoggedAndChangeNothing) {
  animator.Play("Fly");
  // The controller has only layer 0.
  animator.Play("Grow", 1);
  EXPECT_EQ(Logged(LogLevel::Warning).size(), 2u);
  EXPECT_EQ(animator.CurrentState().name, "Rest");
  EXPECT_EQ(animator.CurrentState(1).name, "");
}

}  // namespace

}  // namespace kestrum
