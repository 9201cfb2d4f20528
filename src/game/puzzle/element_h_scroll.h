#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace kestrum {

class HScrollController;

// A tray element without a goal: it grows while it is lifted, and goes back on release. No scene
// of the game holds one.
class ElementHScroll final : public Component, public PressHandler {
 public:
  void Init(Ref<HScrollController> tray) { controller = tray; }

  void OnPointerDown(const PointerEvent& event) override { startPoint = event.position; }
  // Lifts the element; does nothing for false.
  void ActiveDrag(bool isActive);
  void ReturnScroll();

  static Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);

  Ref<HScrollController> controller;
  Ref<Node> draggedItemRect;
  bool isCanDrag = false;
  bool isDragging = false;

  // Not used.
  Ref<CanvasGroup> canvasGruop;
  Ref<Canvas> canvas;
  Vec2 startPoint{0};
  Vec3 offsetMove{0};

 private:
  void Update() override;

  void ScaleTo(float scale);
};

}  // namespace kestrum
