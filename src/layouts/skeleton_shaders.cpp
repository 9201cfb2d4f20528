#include "layouts/skeleton_shaders.h"

#include "engine/assets/resources.h"
#include "engine/skeleton/skeleton_shaders.h"
#include "game/presentation/shader_references.h"

namespace kestrum {

void RegisterSkeletonShaders() {
  // With no file of its own, it draws sprites as they are and shares their draw calls.
  Shader::Register({.name = std::string(SkeletonShaders::kGraphic)});
  Resources::Register<ShaderReferences>(ShaderReferences::kPath, [] {
    const ShaderPtr shader = Shader::Find(SkeletonShaders::kGraphic);
    return std::make_shared<ShaderReferences>(ShaderReferences{
        .requiredShaders = {shader},
        .requiredMaterials = {std::make_shared<Material>("SkeletonGraphicDefault", shader)}});
  });
}

}  // namespace kestrum
