/*
 * Loads the resource that lists the required shaders and materials, and picks from it the first
 * entry meant for skeletons. Both getters rely on IsForSkeletons, so shaders and materials are
 * chosen by the same rule.
 */
#include "game/presentation/shader_references.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/skeleton/skeleton_shaders.h"

namespace kestrum {
namespace {

bool IsForSkeletons(const ShaderPtr& shader) {
  // Matches kGraphic anywhere in the name, which lets variants with a longer name through; a null
  // shader never matches.
  return shader && shader->name.find(SkeletonShaders::kGraphic) != std::string::npos;
}

}  // namespace

std::shared_ptr<const ShaderReferences> ShaderReferences::Load() {
  auto references = Resources::Load<ShaderReferences>(kPath);
  if (!references)
    Log::Error("[ShaderReferences] Không tìm thấy ShaderReferences trong Resources!");
  return references;
}

ShaderPtr ShaderReferences::GetSpineShader() const {
  const auto found = std::ranges::find_if(requiredShaders, IsForSkeletons);
  return found == requiredShaders.end() ? nullptr : *found;
}

MaterialPtr ShaderReferences::GetSpineMaterial() const {
  const auto found = std::ranges::find_if(requiredMaterials, [](const MaterialPtr& material) {
    // The material is tested here and its shader, which may be null, in IsForSkeletons.
    return material && IsForSkeletons(material->GetShader());
  });
  return found == requiredMaterials.end() ? nullptr : *found;
}

}  // namespace kestrum
