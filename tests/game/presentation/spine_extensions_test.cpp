/*
 * Checks how animation requests compete on track 1 of a skeleton figure, and what a request with
 * skins and a colour does to its slots. The priority test sends its requests through one helper,
 * which returns the animation that holds the track afterwards, so a refused request shows up as
 * the old name.
 */
#include "game/presentation/spine_extensions.h"

#include "support/game_test.h"
#include "support/skeletons.h"

namespace kestrum {
namespace {

class SpineExtensionsTest : public GameTest {
 protected:
  SpineExtensionsTest() { figure.skeletonData = StickFigure(); }

  // The name of the animation that holds afterwards.
  std::string Request(const std::string& name, int priority, Action onComplete = {}) {
    const auto info = SpineExtensions::SetAnimation(figure, name, false, onComplete, priority);
    // The returned info describes what is really on the track, even when the request was turned
    // down.
    EXPECT_EQ(info.duration, figure.State().Current(1)->animation.duration);
    return info.animName;
  }

  SkeletonGraphic& figure = Node::Create("Figure").Add<SkeletonGraphic>();
};

TEST_F(SpineExtensionsTest, AnAnimationYieldsOnlyToAnotherOfAtLeastItsPriority) {
  EXPECT_THROW(Request("no such animation", 9), std::logic_error);
  EXPECT_EQ(Request("idle", 2, [] { FAIL() << "it was replaced"; }), "idle");
  Step(0.5);
  EXPECT_EQ(Request("idle", 5), "idle");
  // Asking again for the running animation neither rewinds it nor raises its priority from 2 to 5,
  // as "wave" gets through with 2 below.
  EXPECT_GT(figure.State().Current(1)->time, 0.4);
  EXPECT_EQ(Request("wave", 1), "idle");

  std::string next;
  // The callback asks with priority 0 and still wins, because a finished animation no longer holds
  // the track against lower ones.
  EXPECT_EQ(Request("wave", 2, [&] { next = Request("jump", 0); }), "wave");
  Step(2);
  EXPECT_EQ(next, "jump");
}

TEST_F(SpineExtensionsTest, ASkinResetsTheSlotsAndAColourTintsOnlyTheBody) {
  Skeleton& skeleton = figure.GetSkeleton();
  skeleton.SetSkin(*skeleton.Data().FindSkin("armed"));
  const auto slots = skeleton.Slots();
  EXPECT_EQ(slots[1].picture.sprite->name, "sword");
  // Black makes the reset visible: the slot must come back white, not merely stay untinted.
  slots[1].color = kBlack;

  int loops = 0;
  SpineExtensions::SetAnimation(figure, "jump", {"armed", "other"}, Rgb(0xff0000), true,
                                [&] { ++loops; });
  Step(1);

  EXPECT_EQ(skeleton.CurrentSkin().name, "armed");
  EXPECT_EQ(slots[1].picture.sprite->name, "arm");
  EXPECT_EQ(slots[0].color, Rgb(0xff0000));
  EXPECT_EQ(slots[1].color, kWhite);
  EXPECT_EQ(loops, 2);
}

}  // namespace
}  // namespace kestrum
