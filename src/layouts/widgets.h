#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "layouts/theme.h"

namespace kestrum {

// Points of the parent's rectangle.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// Where a node lies in its parent: its corners, measured from its anchors. The pivot is the centre.
struct Place {
  Rect anchors{kCenter, kCenter};
  Rect offsets;

  void ApplyTo(Node& node) const;
};

// Centred at `offset` from the anchor. Without a size, an image takes its sprite's.
Place At(Vec2 anchor, Vec2 offset = {}, Vec2 size = {});
Place Fill(Insets margins = {});
// As wide as the parent less `sides`, `gap` away from its top or its bottom edge.
Place TopBand(float height, float gap = 0, float sides = 0);
Place BottomBand(float height, float gap = 0, float sides = 0);

// --- Roots of a scene

Camera& AddCamera();
Node& AddCameraCanvas(std::string name, Camera& camera);
Canvas& MakeOverlayCanvas(Node& root, Sorting sorting = {});

// --- Each adds a child of `parent`; `sprite` names a file in assets/ui

Node& AddNode(Node& parent, std::string name, const Place& place = Fill());
// Covers a canvas, less what the screen's notch or status bar hides.
Node& AddSafeArea(Node& canvas);
Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Place& place);
// Covers the parent, whatever its proportions.
Image& AddBackground(Node& parent, std::string_view sprite);
// Covers the parent with a colour, which may be clear, and keeps the pointer from all behind.
Image& AddBlocker(Node& parent, std::string name, Color color = kClear);
Text& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style,
               const Place& place);

Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Place& place);
// The label is the child "Label".
Button& AddTextButton(Node& parent, std::string name, std::string text, std::string_view sprite,
                      const Place& place);
// The icon is the child "Icon".
Button& AddIconButton(Node& parent, std::string name, std::string_view icon,
                      std::string_view sprite, const Place& place);

enum class Axis { Horizontal, Vertical };

// With the child "Viewport", which clips, and its child "Content", which starts at the left or the
// top and is as long as its SizeDelta says.
ScrollView& AddScrollView(Node& parent, std::string name, Axis axis, const Place& place);
// Adds to `content` a grid that sizes it: one row, or rows of `columns`, centred.
GridLayout& AddFittedGrid(Node& content, Vec2 cellSize, int columns);

}  // namespace kestrum
