#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace kestrum {

// A convex polygon of a few corners around what the picture shows, anticlockwise, measured from
// its centre with y up when it is drawn at `size`. Empty for a picture that shows nothing.
std::vector<Vec2> TraceOutline(const Pixels& picture, Vec2 size);

}  // namespace kestrum
