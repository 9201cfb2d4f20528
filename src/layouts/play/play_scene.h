#pragma once

namespace kestrum {

// The scene "GamePlay", with the shaders and the kind of bundle object that it needs.
void RegisterPlayScene();

}  // namespace kestrum
