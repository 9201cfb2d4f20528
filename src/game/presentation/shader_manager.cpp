/*
 * Gathers shaders and materials at start-up and hands them out on request. The two getters share
 * one order: ShaderReferences, then the cache, then a fallback, which is a search by name for
 * shaders and a new material for materials. What a fallback finds or makes goes into the cache, so
 * that later calls can stop there. StartUp fills the caches once, for the instance that stays.
 */
#include "game/presentation/shader_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kestrum {
namespace {

// Used only when the cache has nothing to give. Unlike kStartUpNames it also tries the older
// premultiplied name, so a shader known only by that one enters the cache through SearchByName.
constexpr std::string_view kRepairNames[] = {SkeletonShaders::kGraphic,
                                             SkeletonShaders::kPremultipliedOldName,
                                             SkeletonShaders::kPremultiplied,
                                             SkeletonShaders::kStraightAlpha,
                                             Shader::kDefaultUi,
                                             Shader::kDefaultSprite};

// False for an empty entry and for one that is there already.
template <class Pointer>
bool AddNew(std::vector<Pointer>& cache, const Pointer& entry) {
  if (!entry || std::ranges::count(cache, entry) > 0) return false;
  cache.push_back(entry);
  return true;
}

// Reads the name through `found`, so callers must pass a pointer that isn't null.
template <class Pointer>
Pointer Reported(std::string_view what, Pointer found) {
  Log::Info("[ShaderManager] ✓ {}: {}", what, found->name);
  return found;
}

}  // namespace

void ShaderManager::InitializeShaders() {
  shaderReferences = ShaderReferences::Load();
  if (shaderReferences) {
    Log::Info("[ShaderManager] Load từ ShaderReferences: {} shaders",
              shaderReferences->requiredShaders.size());
    // The order of filling matters, as GetSpineShader takes the first entry of the cache: the
    // shaders of the references go in ahead of those found by name.
    for (const ShaderPtr& shader : shaderReferences->requiredShaders) {
      if (AddNew(spineShaders, shader)) Reported("Load shader từ Resources", shader);
    }
    for (const MaterialPtr& material : shaderReferences->requiredMaterials) {
      if (AddNew(spineMaterials, material)) Reported("Load material từ Resources", material);
    }
  }
  for (const std::string_view name : kStartUpNames) {
    const ShaderPtr shader = Shader::Find(name);
    if (AddNew(spineShaders, shader)) Reported("Tìm thấy shader", shader);
  }
}

ShaderPtr ShaderManager::GetSpineShader() {
  if (const ShaderPtr shader = shaderReferences ? shaderReferences->GetSpineShader() : nullptr) {
    return Reported("Lấy shader từ ShaderReferences", shader);
  }
  for (const ShaderPtr& shader : spineShaders) {
    // AddNew lets no empty entry in, but the vector is public, so the entries are tested again.
    if (shader) return Reported("Lấy shader từ cache", shader);
  }
  return SearchByName();
}

ShaderPtr ShaderManager::SearchByName() {
  Log::Warning("[ShaderManager] Cache rỗng, đang tìm shader theo tên qua engine...");
  for (const std::string_view name : kRepairNames) {
    if (const ShaderPtr shader = Shader::Find(name)) {
      // Cached so that the next call ends in the loop of GetSpineShader, without another search
      // and its warnings.
      AddNew(spineShaders, shader);
      return Reported("Tìm thấy shader", shader);
    }
    Log::Warning("[ShaderManager] ✗ Không tìm thấy: {}", name);
  }
  Log::Error("[ShaderManager] ✗ KHÔNG TÌM THẤY SHADER NÀO!");
  Log::Error("[ShaderManager] Giải pháp:");
  Log::Error("  1. Chạy menu: Tools > Shader > Setup ShaderReferences Asset");
  Log::Error("  2. Chạy lệnh thêm các shader của skeleton vào danh sách shader luôn được kèm theo");
  Log::Error("  3. Kiểm tra danh sách shader luôn được kèm theo trong cài đặt đồ họa của dự án");
  return nullptr;
}

MaterialPtr ShaderManager::GetSpineMaterial() {
  if (const auto material = shaderReferences ? shaderReferences->GetSpineMaterial() : nullptr) {
    return Reported("Lấy material từ ShaderReferences", material);
  }
  for (const MaterialPtr& material : spineMaterials) {
    // A material that has lost its shader, or never had one, is passed over.
    if (material && material->GetShader()) return Reported("Lấy material từ cache", material);
  }
  return CreateSpineMaterial();
}

MaterialPtr ShaderManager::CreateSpineMaterial() {
  const ShaderPtr shader = GetSpineShader();
  if (!shader) return nullptr;
  // Adds a material on every call, without looking for an existing one; GetSpineMaterial comes
  // here only when the references and the cache have none.
  return spineMaterials.emplace_back(std::make_shared<Material>(shader->name, shader));
}

}  // namespace kestrum
