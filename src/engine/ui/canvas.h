#pragma once

#include "engine/render/camera.h"
#include "engine/ui/draw_state.h"
#include "engine/ui/layout.h"

namespace kestrum {

// The outermost canvas of a tree makes its node cover the screen, kWidth units wide. One inside
// another only gives its nodes a sorting of their own.
class Canvas : public LayoutController, public DrawModifier {
 public:
  static constexpr float kWidth = 1080;

  // On an overlay canvas world units are screen pixels. A camera canvas stands in the world.
  enum class Mode { Overlay, Camera };

  Canvas() : LayoutController(Pass::Canvas) {}

  void Arrange() override;
  void Modify(DrawState& state) const override;

  Mode mode = Mode::Overlay;
  Ref<Camera> camera;
  // From the camera.
  float planeDistance = 10;
  Sorting sorting;

 protected:
  void Created() override;

 private:
  bool IsOutermost() const;
  bool IsOverlay() const { return mode == Mode::Overlay || !camera; }
};

// Fades, or deafens to the pointer, its node and all below it.
class CanvasGroup : public Component, public DrawModifier {
 public:
  void Modify(DrawState& state) const override {
    state.tint.a *= alpha;
    state.takesPointer = state.takesPointer && blocksRaycasts;
  }

  float alpha = 1;
  // When false, buttons are still hit but don't answer.
  bool interactable = true;
  // When false, the pointer passes through.
  bool blocksRaycasts = true;
};

// Hides whatever of its node's descendants lies outside its rectangle, from the pointer too.
class ClipRect : public Component, public DrawModifier {
 public:
  void Modify(DrawState& state) const override {
    const Rect bounds =
        Transformed(state.worldToScreen * GetNode().LocalToWorld(), GetNode().LocalRect());
    state.clip = state.clip.Intersection(bounds);
  }
};

}  // namespace kestrum
