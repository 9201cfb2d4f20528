/*
 * Eases the scale from `start` to the current end by elapsed time; on arrival that end becomes the
 * next start.
 */
#include "game/presentation/scale_in_out.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tweens/tween.h"

namespace kestrum {

void ScaleInOut::Enabled() {
  start = GetNode().Scale();
  elapsed = 0;
  inwards = true;
}

void ScaleInOut::Disabled() { Tween::KillAll(GetNode()); }

void ScaleInOut::Update() {
  const Vec3 end = inwards ? scaleIn : scaleOut;
  elapsed += Time::Delta();
  // A `speed` of 0 fails this test at once, so the division below never meets a zero.
  if (elapsed + Time::kTolerance < speed) {
    GetNode().SetScale(glm::mix(start, end, Eased(Ease::OutQuad, elapsed / speed)));
    return;
  }
  GetNode().SetScale(end);
  start = end;
  elapsed = 0;
  inwards = !inwards;
}

}  // namespace kestrum
