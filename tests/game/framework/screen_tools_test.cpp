/*
 * Checks what depends on the screen, the camera or the pointer: safe areas, cameras fitted to a
 * scene, a sprite used as cursor and colliders drawn from sprites. The host supplies screen size
 * and inset, and results are read back as pixels, world points or collider paths. The camera
 * fitting tests share a fixture that has a camera in place before the fitter is initialised.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/stage.h"
#include "game/framework/adjust_polygon_collider.h"
#include "game/framework/developer_tools.h"
#include "game/framework/mouse_custom.h"
#include "game/framework/scene_name.h"
#include "game/framework/screen_fitting.h"
#include "game/puzzle/camera_scale.h"
#include "layouts/widgets.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using ScreenToolsTest = GameTest;

TEST_F(ScreenToolsTest, ThePanelsTopDropsByTheInsetsShareOfItsHeight) {
  host.screen = {1350, 2400};
  for (const auto& [inset, top] : {std::pair{100.0f, -80.0f}, {0.0f, 0.0f}}) {
    host.topInset = inset;
    Node& panel = AddSafeArea(MakeOverlayCanvas(Node::Create("Canvas")).GetNode());
    // The inset is a share of the screen's height applied to the panel's: 100 / 2400 of 1920 units
    // is 80.
    EXPECT_EQ(panel.OffsetMax(), Vec2(0, top)) << inset;
    EXPECT_EQ(panel.OffsetMin(), Vec2(0)) << inset;
  }
}

TEST_F(ScreenToolsTest, TheScreensKeepTheirTopControlsBelowANotch) {
  Launch();
  for (const auto& [scene, control] :
       {std::pair{SceneName::HOME_SCENE, "btnSetting"}, {SceneName::GAME_PLAY, "settinBtn"}}) {
    // The init captures copy the structured bindings, which a lambda could not capture directly
    // before C++20. The inset is set before the load so that the scene is built with it.
    const auto topWith = [&, scene = scene, control = control](float inset) {
      host.topInset = inset;
      Scenes::Load(scene);
      Step(0.5);
      return Stage::ScreenRect(Shown(control)).max.y;
    };
    EXPECT_NEAR(topWith(0) - topWith(120), 120, 0.01) << scene;
  }
}

TEST_F(ScreenToolsTest, MatchWidthFillsTheScreenWithTheSceneWidth) {
  Camera& camera = AddCamera();
  camera.GetNode().Add<MatchWidth>().Init();
  // World x = 5 lands on the right edge of the 1080 pixels, so half the scene width is 5. Half the
  // height is then 5 * 1920 / 1080 = 8.888889.
  EXPECT_NEAR(camera.WorldToScreen({5, 0, 0}).x, 1080, 0.01);
  EXPECT_THAT(Logged(), testing::Contains("desiredHalfHeight 8.888889"));
}

TEST_F(ScreenToolsTest, ASpriteFollowsThePointerInPlaceOfTheSystems) {
  AddCamera();
  Node& cursor = Node::Create("Cursor");
  cursor.Add<SpriteRenderer>();
  cursor.Add<MouseCustom>();
  // The pointer is one world unit right of the screen centre, at (1, 0). The sprite sits 0.4
  // further right and 0.4 lower.
  MoveTo({540 + kUnitsPerWorldUnit, 960});
  EXPECT_FALSE(host.pointerShown);
  EXPECT_LT(glm::distance(cursor.Position(), Vec3{1.4f, -0.4f, 0}), 1e-4);
}

TEST_F(ScreenToolsTest, TheColliderIsTheOutlineAndARingAroundEachChildSprite) {
  const Camera& camera = AddCamera();
  const SpritePtr disc = Assets::GetSprite("circle");
  Node& node = Node::Create("Disc");
  node.SetPosition({1, 1, 0});
  // Half the sprite's width as pixels per unit makes the disc 2 units wide, radius 1. The point
  // 0.9 to the right is therefore inside, while (0.9, 0.9) from the centre is about 1.27 away and
  // misses, though it is within the bounding square.
  node.Add<SpriteRenderer>(disc->size.x / 2).SetSprite(disc);
  // A reference, so it shows the path as each Handletest call leaves it.
  const auto& path = node.Add<PolygonCollider2D>().path;
  auto& tool = node.Add<AdjustPolygonCollider>();
  tool.Handletest();
  EXPECT_EQ(path.size(), disc->outline.size());
  EXPECT_EQ(Stage::HitTest(camera.WorldToScreen({1.9f, 1, 0})), &node);
  EXPECT_EQ(Stage::HitTest(camera.WorldToScreen({1.9f, 1.9f, 0})), nullptr);

  node.AddChild("Empty");
  Node& ear = node.AddChild("Ear");
  ear.SetLocalPosition({0, 2, 0});
  ear.Add<SpriteRenderer>(disc->size.x).SetSprite(disc);
  tool.Handletest();
  // The path is rebuilt rather than extended, and the child without a sprite adds nothing. The
  // ring has 16 points in the node's own space, starting at the right of the ear, so the one a
  // quarter turn later is 4 entries on: (0, 2 + 0.5).
  ASSERT_EQ(path.size(), disc->outline.size() + 16);
  EXPECT_LT(glm::distance(path.end()[-16], Vec2{0.5f, 2}), 1e-4);
  EXPECT_LT(glm::distance(path.end()[-12], Vec2{0, 2.5f}), 1e-4);
}

TEST_F(ScreenToolsTest, TestFlamSwapsTheControllerAndTheRestDoNothing) {
  // Each controller has a single state, so the name of the current state tells which controller is
  // in use.
  const auto only = [](const char* state) {
    AnimatorController controller;
    controller.layers.emplace_back().states.push_back({state});
    return std::make_shared<const AnimatorController>(controller);
  };
  Node& node = Node::Create("Tools");
  auto& flam = node.Add<TestFlam>();
  flam.animator = node.Add<Animator>(only("first"));
  flam.animatorControllerParameter_2 = only("second");
  // Called after the setup, so the check for an empty log concerns the tool calls alone.
  Forget();
  flam.Test_2();
  node.Add<SelfDefine>();
  node.Add<WinPopUp>().Next();
  DebugManager::LogErrorFormat("{0}", 1);
  Step();
  EXPECT_EQ(flam.animator->CurrentState().name, "second");
  EXPECT_THAT(Logged(), testing::IsEmpty());
}

class CameraScaleTest : public GameTest {
 protected:
  CameraScaleTest() {
    fitter.Init();
    fitter.Speed = 0.1f;
  }

  Camera& camera = AddCamera();
  CameraScale& fitter = Node::Create("Fitter").Add<CameraScale>();
};

TEST_F(CameraScaleTest, WidensEitherKindOfCameraJustUntilBothPointsShow) {
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    // Both branches are float members, so the reference binds to the camera's own field and
    // follows it while the routine runs.
    const float& view = orthographic ? camera.orthographicSize : camera.fieldOfView;
    const float before = view;
    // Both points are already in view, so the routine ends inside StartRoutine and leaves the
    // camera alone.
    EXPECT_FALSE(fitter.StartRoutine(fitter.FixScreen({-2, 0, 0}, {2, 0, 0})).IsRunning());
    EXPECT_EQ(view, before);

    const RoutineHandle fitting = fitter.StartRoutine(fitter.FixScreen({-2, 0, 0}, {5, 0, 0}));
    Step();
    EXPECT_NEAR(view, before + 0.201, 1e-4);
    StepUntil([&] { return !fitting.IsRunning(); });
    // The accepted range is 0.99 to 1: the point must be in view, but only just, so widening too
    // far fails as well.
    EXPECT_NEAR(camera.WorldToViewport({5, 0, 0}).x, 0.995, 0.005);
  }
}

TEST_F(CameraScaleTest, ZoomsEvenlyOverTwoSecondsAndThenCallsBack) {
  camera.orthographicSize = 4;
  int calls = 0;
  fitter.HandleZoom(8, [&] { ++calls; });
  Step(1);
  // Halfway through the two seconds the size is halfway from 4 to 8. At the end it has to be
  // exactly 8, and the callback runs once.
  EXPECT_NEAR(camera.orthographicSize, 6, 1e-3);
  EXPECT_EQ(calls, 0);
  Step(1);
  EXPECT_EQ(camera.orthographicSize, 8);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kestrum
