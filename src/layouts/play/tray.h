#pragma once

#include "engine/scene/template.h"

namespace kestrum {

class HScrollController;

inline constexpr float kTrayHeight = 290;

// Across the parent, `bottom` above its lower edge. The caller sets `camera` and `parentDrag`.
HScrollController& AddTray(Node& parent, float bottom);

TemplatePtr MakePieceTemplate();

}  // namespace kestrum
