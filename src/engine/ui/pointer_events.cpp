#include "engine/ui/pointer_events.h"

#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/ui/stage.h"

namespace kestrum {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* FindReceiver(Node* hit) {
  for (Node* node = hit; node; node = node->Parent()) {
    for (Component& component : node->Components()) {
      if (AsRunning<Handler>(component)) return node;
    }
  }
  return nullptr;
}

template <class Handler, class... Parameters, class... Args>
void Send(Ref<Node> receiver, void (Handler::*event)(Parameters...), Args... args) {
  // By index, since a handler may add components or destroy the node.
  for (ptrdiff_t i = 0; receiver && i < std::ssize(receiver->Components()); ++i) {
    if (Handler* handler = AsRunning<Handler>(receiver->Components()[i])) {
      Guarded("a pointer handler", [&] { (handler->*event)(args...); });
    }
  }
}

class Gesture {
 public:
  void Press(Vec2 position) {
    Node* hit = Stage::HitTest(position);
    start = current = {position};
    pressed = FindReceiver<PressHandler>(hit);
    grabbed = FindReceiver<DragHandler>(hit);
    Send(pressed, &PressHandler::OnPointerDown, current);
    Send(grabbed, &DragHandler::OnGrab);
  }

  void Move(Vec2 position) {
    current = {position};
    if (!grabbed) return;
    if (!dragging) {
      if (glm::distance(position, start.position) < kDragThreshold) return;
      dragging = true;
      if (pressed != grabbed) Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, current);
      Send(grabbed, &DragHandler::OnBeginDrag, start);
    }
    Send(grabbed, &DragHandler::OnDrag, current);
  }

  void End(bool mayClick) {
    const bool clicked = mayClick && pressed &&
                         pressed == FindReceiver<PressHandler>(Stage::HitTest(current.position));
    Send(pressed, &PressHandler::OnPointerUp, current);
    if (clicked) Send(pressed, &PressHandler::OnPointerClick, current);
    if (std::exchange(dragging, false)) Send(grabbed, &DragHandler::OnEndDrag, current);
    pressed = grabbed = nullptr;
  }

  void Wheel(float notches) const {
    if (pressed || grabbed) return;
    Send(FindReceiver<DragHandler>(Stage::HitTest(current.position)), &DragHandler::OnWheel,
         notches);
  }

 private:
  PointerEvent start{};
  PointerEvent current{};
  Ref<Node> pressed;
  Ref<Node> grabbed;
  bool dragging = false;
};

}  // namespace

void DispatchPointerEvents(const std::vector<InputEvent>& events) {
  using enum InputEvent::Kind;
  auto& gesture = AppState<Gesture>();
  for (const InputEvent& event : events) {
    switch (event.kind) {
      case PointerDown: gesture.Press(event.position); break;
      case PointerMove: gesture.Move(event.position); break;
      case PointerUp: gesture.End(true); break;
      case FocusLost: gesture.End(false); break;
      case Wheel: gesture.Wheel(event.position.y); break;
      default: break;
    }
  }
}

}  // namespace kestrum
