#pragma once

#include "engine/ui/particle_system.h"
#include "layouts/widgets.h"

namespace kestrum {

// Each adds a child of `parent`.

// A slowly turning sunburst.
Image& AddRays(Node& parent, const Place& place, Color color = {Vec3(kHoney), 0.75f});
// Twinkling all over the place, for as long as it is shown.
ParticleSystem& AddSparkles(Node& parent, const Place& place);
// Thrown up from the place once, each time that it is shown.
ParticleSystem& AddConfetti(Node& parent, const Place& place);

}  // namespace kestrum
