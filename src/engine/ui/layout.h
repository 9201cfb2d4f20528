#pragma once

#include "engine/scene/node.h"

namespace kestrum {

// A component that places or sizes nodes once a frame, after the tweens, while it is running.
class LayoutController : public Component {
 public:
  virtual void Arrange() = 0;

  static void ArrangeAll();

 protected:
  // Each pass may rely on those before it.
  enum class Pass { Canvas, Fit, Place, Scroll };

  explicit LayoutController(Pass ownPass) : pass(ownPass) {}
  void Created() override;

 private:
  Pass pass;
};

// Gives its active children one size and sets them in rows, in order, from the top left.
class GridLayout : public LayoutController {
 public:
  GridLayout() : LayoutController(Pass::Place) {}

  void Arrange() override;
  // Of the cells and the padding together.
  Vec2 PreferredSize() const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  Insets padding;
  // 0 puts all in one row.
  int columns = 0;
  // Where each row stands in the room left over: (0, 1) is the top left, (0.5, 0.5) the centre.
  Vec2 alignment{0, 1};

 private:
  int CellCount() const;
  int PerRow(int cells) const { return columns > 0 ? std::min(columns, cells) : cells; }
};

// Makes its node as large as the GridLayout beside it asks.
class ContentFitter : public LayoutController {
 public:
  ContentFitter() : LayoutController(Pass::Fit) {}

  void Arrange() override;

  bool horizontal = false;
  bool vertical = false;
};

}  // namespace kestrum
