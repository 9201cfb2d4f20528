#pragma once

#include <compare>

#include "engine/core/math.h"

namespace kestrum {

enum class SortingLayer { Default, Popup, Top };

// Larger is in front. Among equals, what comes later in the hierarchy is in front.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

// What a node inherits from those above it when it is drawn or tested against the pointer.
struct DrawState {
  Mat4 worldToScreen{1};
  Color tint = kWhite;
  // In screen pixels.
  Rect clip;
  // All that is on an overlay canvas is in front of all that a camera shows.
  bool overlay = false;
  Sorting sorting;
  bool takesPointer = true;
  // False in a hit test, where a change that is only for show must be left out.
  bool painting = false;
};

// For a component that changes how its node and all below it are drawn.
class DrawModifier {
 public:
  virtual void Modify(DrawState& state) const = 0;

 protected:
  ~DrawModifier() = default;
};

}  // namespace kestrum
