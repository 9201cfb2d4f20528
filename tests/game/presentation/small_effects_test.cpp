/*
 * Steps simulated time over small scale, animator and pooling components and checks scale, active
 * state or animator state at chosen moments. The fixture's node is built by a member initializer,
 * so it already exists when the constructor runs its first Step. Durations are pinned from both
 * sides, with one check shortly before a change and another shortly after it.
 */
#include "game/framework/simple_pool.h"
#include "game/presentation/bolt_base.h"
#include "game/presentation/disable_me.h"
#include "game/presentation/scale_in_out.h"
#include "game/presentation/scale_transision.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

class SmallEffectsTest : public GameTest {
 protected:
  SmallEffectsTest() { Step(); }

  Node& node = Node::Create("Effect");
};

TEST_F(SmallEffectsTest, ATransitionGrowsOnEveryEnableAndShrinksAway) {
  auto& transition = node.Add<ScaleTransision>();
  // The second round starts from the inactive, zero-scaled node that the first one left, so
  // enabling must restart the growth.
  for (int round = 0; round < 2; ++round) {
    node.SetActive(true);
    EXPECT_LT(node.Scale().x, 0.1);
    Step(0.25);
    EXPECT_EQ(node.Scale(), Vec3(1));
    transition.Disable();
    Step(0.15);
    EXPECT_TRUE(node.IsActive());
    Step(0.1);
    EXPECT_FALSE(node.IsActive());
    EXPECT_EQ(node.Scale(), Vec3(0));
  }
  node.SetActive(true);
  // With a duration of 0 the routine finishes inside StartRoutine, so the checks need no Step.
  transition.StartRoutine(transition.ScaleDown(0));
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(node.Scale(), Vec3(0));
}

TEST_F(SmallEffectsTest, BreathingStartsOverFromWhereItStopped) {
  auto& breath = node.Add<ScaleInOut>();
  breath.scaleIn = Vec3(2);
  breath.scaleOut = Vec3(4);
  // A leg lasts one second and covers three quarters of its way by half time: 1 + 0.75 * 1 = 1.75,
  // then 2 + 0.75 * 2 = 3.5.
  for (const float scale : {1.75f, 2.0f, 3.5f, 4.0f, 2.5f, 2.0f, 3.5f}) {
    Step(0.5);
    EXPECT_NEAR(node.Scale().x, scale, 1e-3);
  }
  node.SetActive(false);
  Step(1);
  node.SetActive(true);
  Step(0.5);
  // Breathing stopped at 3.5 and now heads for scaleIn from there: 3.5 - 0.75 * 1.5 = 2.375.
  EXPECT_NEAR(node.Scale().x, 2.375, 1e-3);
}

TEST_F(SmallEffectsTest, ABoltPlaysItsStateWhenItFirstRuns) {
  auto& animator = node.Add<Animator>(
      std::make_shared<AnimatorController>(AnimatorController{{{{{"idle"}, {"strike", 1}}}}}));
  auto& bolt = node.Add<BoltBase>();
  bolt.animator = animator;
  bolt.name = "strike";
  EXPECT_EQ(animator.CurrentState().name, "idle");
  Step();
  EXPECT_EQ(animator.CurrentState().name, "strike");
}

TEST_F(SmallEffectsTest, APooledEffectGetsItsFullTimeOnEachSpawn) {
  const TemplatePtr spark = MakeTemplate("Spark", [](Node& root) {
    auto& timer = root.Add<DisableMe>();
    timer.isPool = true;
    timer.time = 1;
  });
  const Ref<Node> loose = Instantiate(spark);
  Node& copy = SimplePool::Spawn(spark);
  Step(0.6);
  SimplePool::Despawn(copy);
  SimplePool::Spawn(spark);
  // Both steps add up to 1.5 seconds, so a timer that was not reset by the second spawn would have
  // run out here.
  Step(0.9);
  EXPECT_TRUE(copy.IsActive());
  Step(0.2);
  EXPECT_EQ(SimplePool::GetStackCount(spark), 1);
  // Not from the pool, so it has nowhere to go back to.
  EXPECT_FALSE(loose);
}

}  // namespace

}  // namespace kestrum
