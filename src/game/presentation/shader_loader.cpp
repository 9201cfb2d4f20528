/*
 * Looks shaders up by name and builds a material from the first one found. Nothing is cached, so
 * each request searches again and each material is a new one. The start-up work only writes to the
 * log; the lookups neither wait for it nor use its findings.
 */
#include "game/presentation/shader_loader.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/presentation/shader_manager.h"

namespace kestrum {

ShaderPtr ShaderLoader::FindSpineShader() const {
  // The list runs from best to worst, so the first hit is the one to return.
  for (const std::string_view name : kStartUpNames) {
    if (ShaderPtr shader = Shader::Find(name)) return shader;
  }
  return nullptr;
}

MaterialPtr ShaderLoader::CreateSpineMaterial() const {
  const ShaderPtr shader = FindSpineShader();
  if (!shader) {
    Log::Error("Không thể tạo material cho SkeletonGraphic - không tìm thấy shader phù hợp");
    return nullptr;
  }
  Log::Info("Đã tạo material với shader: {}", shader->name);
  return std::make_shared<Material>(shader->name, shader);
}

Routine ShaderLoader::EnsureShadersLoaded() const {
  co_await EndOfFrame();
  for (const std::string_view name : kStartUpNames) {
    if (Shader::Find(name)) {
      Log::Info("Shader đã sẵn sàng: {}", name);
    } else {
      Log::Warning("Shader không tìm thấy: {}", name);
    }
  }
}

void ShaderLoader::StartUp() {
  // Asked for as a ShaderManager, so the game's own resource of that name is not found.
  if (Resources::Load<ShaderManager>(ShaderReferences::kPath)) {
    Log::Info("Đã load ShaderReferences từ Resources");
  }
  StartRoutine(EnsureShadersLoaded());
}

}  // namespace kestrum
