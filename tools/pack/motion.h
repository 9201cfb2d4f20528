#pragma once

#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "pack/svg.h"

namespace kestrum {

// The timelines, with no bone set, for the curves in an element's data- attributes
// (docs/levels.md). `loop` is in seconds; `unit` is one of the root's units in board units.
std::vector<Timeline> ReadMotion(const SvgDocument& document, pugi::xml_node element, float loop,
                                 float unit);

bool HasMotion(pugi::xml_node element);

}  // namespace kestrum
