/*
 * Builds tweens that read and write a visible property of a graphic, canvas group or image in
 * place, through one shared helper.
 */
#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace kestrum {

// Tweens a field of a component, which is the tween's target.
template <class Value>
Tween TweenField(Component& owner, Value& field, Value end, float duration) {
  // The lambdas hold a reference to the field, so it must live as long as the tween runs.
  return Tween::To(
      owner, end, duration, [&field] { return field; }, [&field](Value value) { field = value; });
}

inline Tween TweenColor(Graphic& graphic, Color color, float duration) {
  return TweenField(graphic, graphic.color, color, duration);
}

inline Tween TweenFade(Graphic& graphic, float alpha, float duration) {
  // Leaves the other channels of the color alone, whereas TweenColor writes the alpha too.
  return TweenField(graphic, graphic.color.a, alpha, duration);
}

inline Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
  return TweenField(group, group.alpha, alpha, duration);
}

inline Tween TweenFill(Image& image, float amount, float duration) {
  return TweenField(image, image.fillAmount, amount, duration);
}

}  // namespace kestrum
