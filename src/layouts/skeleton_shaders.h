#pragma once

namespace kestrum {

// The shader that skeletons are drawn with, and the "ShaderReferences" resource that lists it.
void RegisterSkeletonShaders();

}  // namespace kestrum
