#pragma once

namespace kestrum {

// Makes a bundle's level loadable as a template: a framed board with a LevelData on its root, which
// scales itself to fit whatever it is put into.
void RegisterLevelKind();

}  // namespace kestrum
