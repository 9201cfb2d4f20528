/*
 * Coroutines step the scale once a frame and then set the exact end value.
 */
#include "game/presentation/scale_transision.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace kestrum {
namespace {

constexpr float kScalePerSecond = 5;

}  // namespace

void ScaleTransision::Enabled() {
  if (scaleOnEnable) StartRoutine(ScaleUp(1));
}

Routine ScaleTransision::ScaleUp(float duration) {
  for (float scale = 0; scale < duration;) {
    scale += kScalePerSecond * Time::Delta();
    GetNode().SetScale(scale);
    co_await NextFrame{};
  }
  // The last step can overshoot: at 0.03 s a frame it goes from 0.9 to 1.05, and this corrects it
  // a frame later.
  GetNode().SetScale(1);
}

Routine ScaleTransision::ScaleDown(float duration) {
  for (float scale = duration; scale > 0;) {
    scale -= kScalePerSecond * Time::Delta();
    GetNode().SetScale(scale);
    co_await NextFrame{};
  }
  GetNode().SetScale(0);
  GetNode().SetActive(false);
}

}  // namespace kestrum
