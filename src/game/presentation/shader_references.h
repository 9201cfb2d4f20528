#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"

namespace kestrum {

// The shaders and materials that the game must have, whatever a level's bundle brings.
struct ShaderReferences {
  static constexpr const char* kPath = "ShaderReferences";

  // Null, with an error in the log, when the resource is missing.
  static std::shared_ptr<const ShaderReferences> Load();

  // The first for a SkeletonGraphic, in any of its variants; null when there is none.
  ShaderPtr GetSpineShader() const;
  MaterialPtr GetSpineMaterial() const;

  // Either list may have empty entries.
  std::vector<ShaderPtr> requiredShaders;
  std::vector<MaterialPtr> requiredMaterials;
};

}  // namespace kestrum
