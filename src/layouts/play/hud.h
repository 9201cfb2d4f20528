#pragma once

#include "layouts/widgets.h"

namespace kestrum {

class BarPercent;
class BoosterHint;

inline constexpr float kHudHeight = 210;
// Above all the HUD's sprites, so that its texts share one draw call.
inline constexpr int kHudTextOrder = 1;

struct Hud {
  Button& settinBtn;
  Button& homeBtn;
  Text& tvLevel;
  BarPercent& barPercent;
  // The caller sets its `postCanvas`.
  BoosterHint& boosterHint;
};

// Along the top of the parent.
Hud AddHud(Node& parent);

}  // namespace kestrum
