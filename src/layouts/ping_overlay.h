#pragma once

namespace kestrum {

// A strip at the screen's top edge with a PingPanel. It never takes the pointer.
void BuildPingOverlay();

}  // namespace kestrum
