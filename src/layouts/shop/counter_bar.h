#pragma once

#include "game/scenes/coin_heart_bar.h"
#include "layouts/widgets.h"

namespace kestrum {

// With the room for the heart timer, which hangs under the counters.
inline constexpr Vec2 kCoinHeartBarSize{800, 140};

// The child "coinHeartBar", centred at `offset` from the anchor. Its holder calls Init.
CoinHeartBar& AddCoinHeartBar(Node& parent, Vec2 anchor, Vec2 offset);

}  // namespace kestrum
