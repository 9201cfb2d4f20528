#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace kestrum {
namespace {

// In the order of their passes.
AppLocal<std::vector<Ref<LayoutController>>> controllers;

}  // namespace

void LayoutController::Created() {
  const auto later = std::ranges::find_if(
      *controllers, [this](Ref<LayoutController> other) { return other && other->pass > pass; });
  controllers->insert(later, this);
}

void LayoutController::ArrangeAll() {
  std::erase_if(*controllers, [](Ref<LayoutController> controller) { return !controller; });
  for (const Ref<LayoutController> controller : *controllers) {
    if (controller->IsRunning()) Guarded("a layout", [&] { controller->Arrange(); });
  }
}

void GridLayout::Arrange() {
  const int cells = CellCount();
  if (cells == 0) return;
  const int perRow = PerRow(cells);
  const Vec2 spare = GetNode().Size() - PreferredSize();
  const Vec2 step = cellSize + spacing;
  int index = 0;
  for (Node& child : GetNode().Children()) {
    if (!child.ActiveSelf()) continue;
    const int row = index / perRow;
    const int column = index++ % perRow;
    const int missing = std::max((row + 1) * perRow - cells, 0);
    const float left =
        padding.left + (spare.x + step.x * static_cast<float>(missing)) * alignment.x;
    const float top = padding.top + spare.y * (1 - alignment.y);
    const Vec2 topLeft = Vec2{left, -top} + step * Vec2(column, -row);
    child.SetAnchor({0, 1});
    child.SetSizeDelta(cellSize);
    child.SetAnchoredPosition(topLeft + cellSize * (child.Pivot() - Vec2{0, 1}));
  }
}

Vec2 GridLayout::PreferredSize() const {
  const Vec2 edges{padding.left + padding.right, padding.top + padding.bottom};
  const int cells = CellCount();
  if (cells == 0) return edges;
  const int perRow = PerRow(cells);
  const Vec2 counts(perRow, (cells + perRow - 1) / perRow);
  return edges + counts * (cellSize + spacing) - spacing;
}

int GridLayout::CellCount() const {
  return static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::ActiveSelf));
}

void ContentFitter::Arrange() {
  Node& self = GetNode();
  const Vec2 growth = Require<GridLayout>(self).PreferredSize() - self.Size();
  self.SetSizeDelta(self.SizeDelta() + growth * Vec2(horizontal, vertical));
}

}  // namespace kestrum
