/*
 * Holds the building blocks that the layouts are made of. A Place turns an anchor, margins or a
 * band into anchors and offsets, and AddNode applies it to a new child; the image, label, button
 * and scroll helpers build on AddNode and on one another. A scene starts with AddCamera and then
 * AddCameraCanvas, which arranges the canvas at once, so that helpers which read a parent's size
 * can follow.
 */
#include "layouts/widgets.h"

#include "engine/assets/assets.h"
#include "engine/host/host.h"
#include "game/framework/screen_fitting.h"

namespace kestrum {
namespace {

// The camera stands this far before z = 0 and the canvas plane lies this far ahead of it, so the
// canvas falls on z = 0.
constexpr float kCameraDistance = 10;

// A button's face is above its lip, so what stands on it is above the middle.
constexpr Insets kButtonFace{26, 10, 26, 30};
constexpr float kIconShare = 0.6f;
constexpr float kIconLift = 0.05f;

}  // namespace

void Place::ApplyTo(Node& node) const {
  node.SetAnchors(anchors.min, anchors.max);
  node.SetOffsets(offsets.min, offsets.max);
}

// Both anchors are the same point, so the node keeps its size when the parent's changes. An anchor
// of kTopLeft with offset {106, -106} and size {132, 132} covers x from 40 to 172 and y from -172
// to -40.
Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {{anchor, anchor}, Rect::Around(offset, size)};
}

// The upper right corner is measured from the parent's upper right, so margins that go inwards are
// negative there. A negative margin lets the node reach beyond its parent.
Place Fill(Insets margins) {
  return {{kBottomLeft, kTopRight},
          {{margins.left, margins.bottom}, {-margins.right, -margins.top}}};
}

// Offsets below the top edge are negative: a height of 232 with a gap of 954 covers y from -1186
// to -954.
Place TopBand(float height, float gap, float sides) {
  return {{kTopLeft, kTopRight}, {{sides, -gap - height}, {-sides, -gap}}};
}

Place BottomBand(float height, float gap, float sides) {
  return {{kBottomLeft, kBottomRight}, {{sides, gap}, {-sides, gap + height}}};
}

Camera& AddCamera() {
  Node& node = Node::Create("Main Camera");
  node.SetPosition({0, 0, -kCameraDistance});
  const Vec2 screen = Host::Current().ScreenSize();
  auto& camera = node.Add<Camera>();
  // An orthographic size is half the visible height. Deriving it from the width shows the same
  // world width on every screen, and only the height varies: on a screen twice as high as wide,
  // the size equals that full width.
  camera.orthographicSize = Canvas::kWidth / kUnitsPerWorldUnit * screen.y / screen.x / 2;
  return camera;
}

Node& AddCameraCanvas(std::string name, Camera& camera) {
  auto& canvas = Node::Create(std::move(name)).Add<Canvas>();
  canvas.mode = Canvas::Mode::Camera;
  canvas.camera = camera;
  canvas.planeDistance = kCameraDistance;
  // AddBackground divides by its parent's size, so the canvas must be arranged before anything is
  // added to it.
  canvas.Arrange();
  return canvas.GetNode();
}

Canvas& MakeOverlayCanvas(Node& root, Sorting sorting) {
  auto& canvas = root.Add<Canvas>();
  canvas.sorting = sorting;
  canvas.Arrange();
  return canvas;
}

Node& AddNode(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  place.ApplyTo(node);
  return node;
}

Node& AddSafeArea(Node& canvas) { return AddNode(canvas, "SafeArea").Add<SafeAreaTop>().GetNode(); }

Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Place& place) {
  auto& image = AddNode(parent, std::move(name), place).Add<Image>();
  image.sprite = Assets::GetSprite(sprite);
  // Only a place with neither stretched anchors nor a size of its own takes the sprite's size.
  // Fill() has no size in its offsets either, but its anchors span the parent, so it stays
  // stretched.
  if (place.anchors.Size() == Vec2(0) && place.offsets.Size() == Vec2(0)) image.SetNativeSize();
  return image;
}

Image& AddBackground(Node& parent, std::string_view sprite) {
  Image& image = AddImage(parent, "Background", sprite, At(kCenter));
  const Vec2 stretch = parent.Size() / image.sprite->size;
  // The larger factor covers both axes, and the surplus hangs over the other one. A sprite of 1080
  // by 1920 in a parent of 1080 by 2400 has factors 1 and 1.25, and becomes 1350 by 2400.
  image.GetNode().SetSizeDelta(image.sprite->size * std::max(stretch.x, stretch.y));
  return image;
}

Image& AddBlocker(Node& parent, std::string name, Color color) {
  auto& image = AddNode(parent, std::move(name)).Add<Image>();
  image.color = color;
  image.raycastTarget = true;
  return image;
}

Text& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style,
               const Place& place) {
  auto& label = AddNode(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.fontSize = style.size;
  label.color = style.color;
  label.outlineWidth = style.outlineWidth;
  label.outlineColor = kInk;
  label.wrap = style.wrap;
  return label;
}

Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Place& place) {
  Image& face = AddImage(parent, std::move(name), sprite, place);
  face.raycastTarget = true;
  return face.GetNode().Add<Button>();
}

Button& AddTextButton(Node& parent, std::string name, std::string text, std::string_view sprite,
                      const Place& place) {
  Button& button = AddButton(parent, std::move(name), sprite, place);
  AddLabel(button.GetNode(), "Label", std::move(text), kButtonText, Fill(kButtonFace));
  return button;
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon,
                      std::string_view sprite, const Place& place) {
  Button& button = AddButton(parent, std::move(name), sprite, place);
  // Lies in fractions of the button and has no offsets, so the icon grows with the button. It
  // spans 0.2 to 0.8 across and 0.25 to 0.85 upwards, which puts it above the lip.
  const Place middle{Rect::Around(kCenter + Vec2{0, kIconLift}, Vec2(kIconShare)), {}};
  AddImage(button.GetNode(), "Icon", icon, middle).preserveAspect = true;
  return button;
}

ScrollView& AddScrollView(Node& parent, std::string name, Axis axis, const Place& place) {
  Node& node = AddNode(parent, std::move(name), place);
  // Clear but still a pointer target, so the gaps between the items catch the pointer too.
  Node& viewport = AddBlocker(node, "Viewport").GetNode();
  viewport.Add<ClipRect>();

  auto& view = node.Add<ScrollView>();
  view.horizontal = axis == Axis::Horizontal;
  view.vertical = axis == Axis::Vertical;
  view.content = viewport.AddChild("Content");
  view.content->SetPivot(view.horizontal ? kLeft : kTop);
  if (view.horizontal) {
    // Stretches the content across the scrolling direction only. Along it both anchors coincide,
    // which is why SizeDelta alone sets the length there.
    view.content->SetAnchors(kBottomLeft, kTopLeft);
  } else {
    view.content->SetAnchors(kTopLeft, kTopRight);
  }
  return view;
}

GridLayout& AddFittedGrid(Node& content, Vec2 cellSize, int columns) {
  auto& grid = content.Add<GridLayout>();
  grid.cellSize = cellSize;
  grid.columns = columns;
  // Zero columns stand for a single row that grows to the right, so the fitter below sizes the
  // width alone. With columns given, the height grows instead. The choice has to match the axis of
  // the scroll view around it.
  grid.alignment = columns == 0 ? kLeft : kTop;
  auto& fitter = content.Add<ContentFitter>();
  fitter.horizontal = columns == 0;
  fitter.vertical = columns != 0;
  return grid;
}

}  // namespace kestrum
