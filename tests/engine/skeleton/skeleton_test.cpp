/*
 * Plays animations on a stick figure and follows the position of its arm. AddFigure starts the
 * looping "idle", Step moves time, and Arm paints the figure into a draw list and measures the
 * picture, so a check covers the way from animation state to vertices. Further animations go on
 * track 1, above "idle".
 */
#include "engine/skeleton/skeleton_component.h"
#include "engine/ui/painter.h"
#include "support/game_test.h"
#include "support/skeletons.h"

namespace kestrum {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

class SkeletonTest : public GameTest {
 protected:
  template <class T = SkeletonGraphic>
  T& AddFigure() {
    T& figure = Node::Create("Figure").Add<T>();
    figure.skeletonData = StickFigure();
    figure.startingAnimation = "idle";
    figure.Initialize(false);
    return figure;
  }

  // The centre of the last picture drawn.
  static Vec2 Arm(const SkeletonComponent& figure) {
    DrawList list;
    Painter painter(list, figure, {.clip = Rect::Around(Vec2(0), Vec2(1000))});
    figure.Paint(painter);
    const auto& vertices = list.Batches().back().vertices;
    // Starts from a real vertex; an empty rectangle at the origin would pull the bounds towards
    // it.
    Rect bounds{vertices.back().position, vertices.back().position};
    // The second half of the last batch holds the picture drawn last.
    for (const Vertex& vertex : std::span(vertices).last(vertices.size() / 2)) {
      bounds = bounds.Union({vertex.position, vertex.position});
    }
    return bounds.Center();
  }
};

TEST_F(SkeletonTest, TheStartingAnimationLoopsAndBeginsAgainWhenEnabled) {
  auto& figure = AddFigure();
  EXPECT_THAT(Arm(figure), IsAt(100, 0));
  EXPECT_THAT(Arm(AddFigure<WorldSkeleton>()), IsAt(1, 0));
  Step(1);
  EXPECT_THAT(Arm(figure), IsAt(100, 50));
  Step(1);
  EXPECT_THAT(Arm(figure), IsAt(100, 0));
  Step(0.5);
  // "idle" rises to 50 in one second and is back at 0 after two, so 2.5 s is a quarter of the way
  // through its second round.
  EXPECT_THAT(Arm(figure), IsAt(100, 25));

  figure.GetNode().SetActive(false);
  figure.GetNode().SetActive(true);
  EXPECT_THAT(Arm(figure), IsAt(100, 0));
}

TEST_F(SkeletonTest, AHigherTrackWinsItsChannelsAndHoldsItsLastPose) {
  auto& figure = AddFigure();
  int notices = 0;
  figure.State().SetAnimation(1, "wave", false).completed.Connect(figure, [&] { ++notices; });
  Step(3);
  // "wave" has ended and holds the arm at (0, 100). "idle" still plays beneath it and, after 3 s,
  // adds its 50.
  EXPECT_THAT(Arm(figure), IsAt(0, 100 + 50));
  EXPECT_EQ(notices, 1);

  figure.State().SetAnimation(1, "jump", false);
  Step(1);
  EXPECT_THAT(Arm(figure), IsAt(100, 200));
}

TEST_F(SkeletonTest, ACompletionListenerMayReplaceOrDestroyWhatCallsIt) {
  // The signal being called belongs to the animation that the first listener replaces, and the
  // other two take away the node or the whole skeleton.
  const std::function<void(SkeletonGraphic&)> listeners[] = {
      [](auto& figure) { figure.State().SetAnimation(1, "wave", true); },
      [](auto& figure) { figure.GetNode().DestroyNow(); },
      [](auto& figure) {
        figure.skeletonData = nullptr;
        figure.Initialize(true);
      }};
  for (const auto& listener : listeners) {
    auto& figure = AddFigure();
    int notices = 0;
    figure.State().SetAnimation(1, "jump", true).completed.Connect(figure, [&] {
      listener(figure);
      // Uses the lambda's captures after the listener may have removed their owner, so the lambda
      // has to stay alive until it returns.
      ++notices;
    });
    Step(2);
    EXPECT_EQ(notices, 1);
  }
}

}  // namespace
}  // namespace kestrum
