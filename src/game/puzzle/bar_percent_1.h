#pragma once

#include "engine/scene/component.h"

namespace kestrum {

// Not used.
class BarPercent1 final : public Component {};

}  // namespace kestrum
