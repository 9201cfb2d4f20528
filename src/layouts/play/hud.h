#pragma once

#include "layouts/widgets.h"

namespace kestrum {

class BarPercent;
class BoosterHint;

inline constexpr float kHudHeight = 210;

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
