#pragma once

#include <memory>
#include <vector>

#include "game/presentation/shader_finder.h"
#include "game/presentation/shader_references.h"

namespace kestrum {

// Finds a shader that works for the finished picture's SkeletonGraphic: in ShaderReferences, then
// in its caches, which only grow, then by name. Each call returns null when there is none at all.
class ShaderManager final : public ShaderFinder<ShaderManager> {
 public:
  ShaderPtr GetSpineShader();
  MaterialPtr GetSpineMaterial();
  MaterialPtr CreateSpineMaterial();

  std::vector<ShaderPtr> spineShaders;
  std::vector<MaterialPtr> spineMaterials;
  std::shared_ptr<const ShaderReferences> shaderReferences;

 private:
  void StartUp() override { InitializeShaders(); }
  void InitializeShaders();
  ShaderPtr SearchByName();
};

}  // namespace kestrum
