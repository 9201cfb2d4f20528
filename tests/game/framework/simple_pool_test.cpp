/*
 * Checks how copies of a template are handed out, taken back and preloaded by the pool. Copies are
 * numbered in their names as they are made, which tells a reused copy from a new one.
 */
#include "game/framework/simple_pool.h"

#include "support/game_test.h"

namespace kestrum {
namespace {

struct Probe : Component {
  // Keeps the position held at the moment of enabling, which shows whether the copy was placed
  // first.
  void Enabled() override { enabledAt = GetNode().Position(); }
  Vec3 enabledAt{0};
};

class SimplePoolTest : public GameTest {
 protected:
  TemplatePtr piece = MakeTemplate("Piece", [](Node& root) { root.Add<Probe>(); });
};

TEST_F(SimplePoolTest, CopiesComeBackInOrderOnceEachAndArePlacedBeforeTheyRun) {
  Node& first = SimplePool::Spawn(piece);
  Node& second = SimplePool::Spawn(piece);
  Node& destroyed = SimplePool::Spawn(piece);
  // The copies wait in the order 3, 2, 1, and the second despawn of 2 is ignored. Number 3 is
  // destroyed while waiting and gets skipped, so the spawns give 2, 1 and then a new 4.
  for (Node* copy : {&destroyed, &second, &second}) SimplePool::Despawn(*copy);
  SimplePool::Despawn(first, [&] { EXPECT_TRUE(first.IsActive()); });
  EXPECT_FALSE(first.IsActive());
  destroyed.DestroyNow();

  for (const char* name : {"Piece (2)", "Piece (1)", "Piece (4)"}) {
    const Probe& probe = SimplePool::Spawn<Probe>(piece, {3, 4, 0});
    EXPECT_EQ(probe.GetNode().Name(), name);
    EXPECT_EQ(probe.enabledAt, Vec3(3, 4, 0));
  }
}

TEST_F(SimplePoolTest, ACopyOfTheOtherRegistryIsDestroyed) {
  const Ref<Node> stranger = SimplePool2::Spawn(piece);
  // The two registries do not know each other's copies. This one is destroyed instead of stored,
  // and its callback is not run.
  SimplePool::Despawn(*stranger, [] { ADD_FAILURE(); });
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_THAT(Logged(),
              testing::ElementsAre(
                  "Object 'Piece (1)' wasn't spawned from a pool. Destroying it instead."));
}

TEST_F(SimplePoolTest, PreloadedCopiesWaitUnderTheirParent) {
  Node& shelf = Node::Create("Shelf");
  EXPECT_EQ(SimplePool::Preload(piece, 4, &shelf).size(), 4u);
  SimplePool::PoolPreLoad(piece, 2, &shelf);
  EXPECT_EQ(SimplePool::GetStackCount(piece), 6);
  EXPECT_EQ(std::ranges::count(shelf.Children(), false, &Node::ActiveSelf), 6);

  SimplePool::ClearPool();
  EXPECT_EQ(SimplePool::GetStackCount(piece), 0);
}

TEST_F(SimplePoolTest, APoolDoesNotKeepItsTemplateButStillTakesItsCopiesBack) {
  const Ref<Node> copy = SimplePool::Spawn(piece);
  const std::weak_ptr<const Template> dropped = std::exchange(piece, nullptr);
  EXPECT_TRUE(dropped.expired());
  // Setting up another pool must not discard the one whose template has expired, since its copy is
  // still out and has to be accepted.
  SimplePool::Init(MakeTemplate("Hand", [](Node&) {}));
  SimplePool::Despawn(*copy);
  Step();
  EXPECT_TRUE(copy);
}

}  // namespace

}  // namespace kestrum
