#pragma once

#include <vector>

#include "game/presentation/shader_finder.h"

namespace kestrum {

// A smaller ShaderManager, without caches. No scene holds one.
class ShaderLoader final : public ShaderFinder<ShaderLoader> {
 public:
  // Both return null when no shader is found.
  ShaderPtr FindSpineShader() const;
  MaterialPtr CreateSpineMaterial() const;

  // Logs, at the end of the frame, which of the shaders are there.
  Routine EnsureShadersLoaded() const;

  // Not read.
  std::vector<ShaderPtr> requiredShaders;
  std::vector<MaterialPtr> requiredMaterials;

 private:
  void StartUp() override;
  void Destroyed() override { GetNode().Destroy(); }
};

}  // namespace kestrum
