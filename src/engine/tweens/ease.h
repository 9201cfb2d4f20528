#pragma once

namespace kestrum {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// Maps 0 to 0 and 1 to 1; the back eases overshoot on the way.
constexpr float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InBack: return t * t * (t - kOvershoot * rest);
    case Ease::OutBack: return 1 - rest * rest * (rest - kOvershoot * t);
  }
  return t;
}

}  // namespace kestrum
