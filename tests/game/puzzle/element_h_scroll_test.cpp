/*
 * Drags one hand-built element out of the real tray of the play scene and releases it again. The
 * element must be bound to the tray with Init before the drag, since it moves between the tray's
 * two parents.
 */
#include "game/puzzle/element_h_scroll.h"

#include "engine/scene/scenes.h"
#include "game/framework/scene_name.h"
#include "game/puzzle/h_scroll_controller.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using ElementHScrollTest = GameTest;

TEST_F(ElementHScrollTest, GrowsAboveThePointerAndGoesBackOnRelease) {
  Launch();
  AwaitScene(SceneName::GAME_PLAY);
  StepUntil([] { return Scenes::FindActive<HScrollController>() != nullptr; });
  HScrollController& tray = *Scenes::FindActive<HScrollController>();
  Node& node = tray.parentElement->AddChild("Element");
  auto& element = node.Add<ElementHScroll>();
  element.draggedItemRect = node;
  element.Init(tray);

  Down({400, 900});
  // Switched off by hand, so that the last check proves the release turns it on again.
  tray.scroll->SetEnabled(false);
  element.ActiveDrag(true);
  Step(1);
  EXPECT_EQ(tray.parentDrag, node.Parent());
  EXPECT_FLOAT_EQ(node.Scale().x, 1.3f);
  // The element settles 300 pixels above the pointer, 900 + 300 = 1200.
  EXPECT_LT(glm::distance(tray.camera->WorldToScreen(node.Position()), Vec2(400, 1200)), 1);

  Up();
  Step(0.3);
  EXPECT_EQ(tray.parentElement, node.Parent());
  EXPECT_FLOAT_EQ(node.Scale().x, 1);
  EXPECT_TRUE(tray.scroll->IsEnabled());
}

}  // namespace
}  // namespace kestrum
