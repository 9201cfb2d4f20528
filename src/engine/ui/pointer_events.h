#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/host/input.h"

namespace kestrum {

struct PointerEvent {
  // In screen pixels.
  Vec2 position;
};

// An event goes to the node that was hit or, failing that, to its nearest ancestor with a running
// component of the handler's kind; there, every such component gets it.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // The press is over: released, lost, or turned into a drag of some other node.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the pointer was released on the node that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // A press that may become a drag.
  virtual void OnGrab() {}
  // Comes once the pointer has moved kDragThreshold, with the position of the press.
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
  // Positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

inline constexpr float kDragThreshold = 10;

void DispatchPointerEvents(const std::vector<InputEvent>& events);

}  // namespace kestrum
