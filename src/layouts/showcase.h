#pragma once

namespace kestrum {

// The developer menu, which opens what the game's own flow never opens. It outlasts every scene.
void BuildShowcase();

}  // namespace kestrum
