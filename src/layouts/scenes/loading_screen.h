#pragma once

namespace kestrum {

class StartLoading;

// All of the first scene but the hub, which starts the returned component.
StartLoading& BuildLoadingScreen();

}  // namespace kestrum
