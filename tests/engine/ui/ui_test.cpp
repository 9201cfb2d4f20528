/*
 * Checks layout, pointer input, scrolling and painting on a screen of 1080 by 1920, with y counted
 * upwards from the bottom. Tests build nodes on a shared camera canvas, send pointer events at
 * screen points, and read back the clicks, the node positions or the painted pixels. Named buttons
 * write to one list, so its order shows which of them took each click.
 */
#include "engine/time/time.h"
#include "engine/ui/stage.h"
#include "layouts/widgets.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaves room for rounding of about half a pixel.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.6f; }

class Ui : public GameTest {
 protected:
  // The name serves as node name, as caption and as the entry in clicks, so tests can find a
  // button and recognise its click by the same word.
  Button& AddNamedButton(Node& parent, const std::string& name, const Place& place) {
    Button& button = AddTextButton(parent, name, name, "btn_green", place);
    button.onClick.Connect(button, [this, name] { clicks.push_back(name); });
    return button;
  }

  // Ten buttons of 300, in a view 900 wide in the middle of the screen.
  ScrollView& AddRow() {
    ScrollView& view = AddScrollView(canvas, "Row", Axis::Horizontal, At(kCenter, {}, {900, 200}));
    AddFittedGrid(*view.content, {300, 200}, 0);
    for (int i = 0; i < 10; ++i) AddNamedButton(*view.content, std::to_string(i), {});
    Step();
    return view;
  }

  Node& canvas = AddCameraCanvas("Canvas", AddCamera());
  std::vector<std::string> clicks;
};

TEST_F(Ui, CanvasesScaleByWidthAndANodeKeepsItsPlaceUnderANewParent) {
  Node& panel = AddNode(canvas, "panel", TopBand(200, 100, 40));
  Node& corner = AddNode(panel, "corner", At(kBottomRight, {-50, 50}, {100, 100}));
  // The panel's right edge is at 1080 - 40 = 1040 and its bottom at 1920 - 300 = 1620. The
  // corner's centre lies 50 inside both: 990 and 1670.
  EXPECT_THAT(CenterOf(corner), IsNear(Vec2(990, 1670)));
  host.screen = {540, 1200};
  Step();
  // Half the width gives a scale of 0.5, so the canvas is 1200 / 0.5 = 2400 units high. The centre
  // is then at 990 * 0.5 = 495 and (2400 - 300 + 50) * 0.5 = 1075.
  EXPECT_THAT(CenterOf(corner), IsNear(Vec2(495, 1075)));

  Node& turned = AddNode(canvas, "turned", At(kLeft, {200, 0}, {50, 50}));
  turned.SetScale(3);
  turned.SetLocalRotation(RotationZ(40));
  corner.SetParent(turned, Keep::World);
  // The square of 100 units is still 50 pixels wide about (495, 1075) and still upright, although
  // its new parent is scaled by 3 and turned by 40 degrees.
  EXPECT_THAT(Stage::ScreenRect(corner).min, IsNear(Vec2(470, 1050)));
  EXPECT_THAT(Stage::ScreenRect(corner).max, IsNear(Vec2(520, 1100)));
}

TEST_F(Ui, ThePointerHitsWhatIsDrawnInFront) {
  const auto addOverlay = [&](const std::string& name, Sorting sorting) -> Node& {
    Node& root = MakeOverlayCanvas(Node::Create(name), sorting).GetNode();
    AddNamedButton(root, name, Fill());
    return root;
  };
  Node& popup = addOverlay("popup", {SortingLayer::Popup, 0});
  Node& high = addOverlay("high", {SortingLayer::Default, 9});
  Node& low = addOverlay("low", {SortingLayer::Default, -9});
  AddNamedButton(canvas, "earlier", Fill());
  Button& later = AddNamedButton(canvas, "later", Fill());
  const Vec2 middle{540, 960};

  Tap(middle);
  popup.Add<CanvasGroup>().blocksRaycasts = false;
  Tap(middle);
  high.SetActive(false);
  Tap(middle);
  low.DestroyNow();
  Tap(middle);
  later.interactable = false;
  Tap(middle);
  later.GetNode().SetScale(0);
  Tap(middle);
  EXPECT_THAT(clicks, ElementsAre("popup", "high", "low", "later", "earlier"));
}

TEST_F(Ui, AClickNeedsAReleaseOnThePressedButton) {
  Button& button = AddNamedButton(canvas, "b", At(kCenter, {}, {200, 200}));
  Drag({540, 960}, {900, 960});
  Drag({900, 960}, {540, 960});
  Down({540, 960});
  LoseFocus();
  Up();
  EXPECT_THAT(clicks, IsEmpty());

  // The handler destroys its own button during the click. The drag stays inside the button, which
  // spans 440 to 640, and so counts as a click; the tap after it finds nothing.
  button.onClick.Connect(button, [&] { button.GetNode().DestroyNow(); });
  Drag({500, 960}, {580, 960});
  Tap(Vec2{540, 960});
  EXPECT_THAT(clicks, ElementsAre("b"));
}

TEST_F(Ui, ADragScrollsInsteadOfClickingAndWhatIsClippedTakesNoPointer) {
  AddRow();
  // The view spans 90 to 990. Button 3 begins at 990, so this point would hit it if clipping did
  // not count for the pointer.
  Tap(Vec2{1040, 960});
  Drag({900, 960}, {300, 960});
  Step(1);
  EXPECT_THAT(clicks, IsEmpty());
  // The drag moved the row 600 to the left, which puts button 2 at 90 to 390 with its middle here.
  Tap(Vec2{240, 960});
  ScrollTo(Shown("9"));
  Tap("9");
  EXPECT_THAT(clicks, ElementsAre("2", "9"));
}

TEST_F(Ui, AScrollViewCoastsAfterAFlickAndSpringsBackFromAnEdge) {
  ScrollView& view = AddRow();
  // With game time stopped, the coasting and the spring must run on real time.
  Time::SetScale(0);
  Down({900, 960});
  MoveTo({700, 960}, 8);
  Up();
  Step(4);
  // The hand moved the row by 200, so the rest is coasting. The far edge is at 900 - 3000 = -2100.
  EXPECT_LT(view.content->AnchoredPosition().x, -500);
  EXPECT_GT(view.content->AnchoredPosition().x, -2100);

  view.SetHorizontalPosition(0);
  Down({200, 960});
  MoveTo({800, 960}, 8);
  // Past the edge the content follows the pointer less than fully: a pull of 600 moves it by 100
  // to 400.
  EXPECT_THAT(view.content->AnchoredPosition().x,
              testing::AllOf(testing::Gt(100), testing::Lt(400)));
  Up();
  Step(1);
  EXPECT_EQ(view.NormalizedPosition(), Vec2(0));
}

TEST_F(Ui, BatchingKeepsTheOrderOfWhatOverlaps) {
  const auto addSquare = [&](Vec2 offset, Color color, bool textured) {
    Image& image = AddImage(canvas, "square", "white", At(kCenter, offset, {200, 200}));
    image.color = color;
    if (!textured) image.sprite = nullptr;
  };
  addSquare({0, 0}, Rgb(0xff0000), true);
  addSquare({100, 0}, Rgb(0x00ff00), false);
  addSquare({0, 500}, Rgb(0xffff00), true);
  // The yellow square overlaps nothing, so it can join the red one's batch across the green one
  // between them.
  EXPECT_EQ(Stage::Paint().Batches().size(), 2);
  addSquare({200, 0}, Rgb(0x0000ff, 0.5f), true);
  AddLabel(canvas, "label", "Tiếng Việt that is much too long", kLabelText.Colored(kWhite),
           At(kCenter, {0, -500}, {300, 100}));

  const Pixels picture = host.Capture(Stage::Paint());
  const auto rgb = [&](int x, int y) {
    // The picture's rows start at the top, while y here counts from the bottom.
    const uint8_t* pixel = picture.At(x, picture.height - 1 - y);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
  };
  EXPECT_EQ(rgb(500, 960), Vec3(1, 0, 0));
  EXPECT_EQ(rgb(600, 960), Vec3(0, 1, 0));
  // Blue at half strength over green gives half of both.
  EXPECT_LT(glm::distance(rgb(700, 960), Vec3(0, 0.5f, 0.5f)), 0.01f);
  EXPECT_EQ(rgb(540, 1460), Vec3(1, 1, 0));

  std::vector<int> inked;
  for (int x = 0; x < picture.width; ++x) {
    if (rgb(x, 460).r > 0.5f) inked.push_back(x);
  }
  ASSERT_THAT(inked, testing::Not(IsEmpty()));
  // The label's box runs from 540 - 150 = 390 to 690. The long text must stay inside it and yet
  // fill it to within 20 pixels of both ends.
  EXPECT_THAT(inked.front(), testing::AllOf(testing::Ge(390), testing::Lt(410)));
  EXPECT_THAT(inked.back(), testing::AllOf(testing::Gt(670), testing::Le(690)));
}

}  // namespace
}  // namespace kestrum
