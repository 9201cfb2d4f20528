// The part of LevelData that repairs the finished picture's material.

#include "engine/skeleton/skeleton_component.h"
#include "game/presentation/shader_manager.h"
#include "game/puzzle/level_data.h"

namespace kestrum {
namespace {

// CopySafeProperties looks up each of these on the old material and skips those it lacks, so a
// name need not exist in every shader. What is not listed here is not carried over to the new
// material.
constexpr std::string_view kSafeProperties[] = {
    "_MainTex", "_Color",     "_RendererColor",   "_ColorMask",       "_StencilComp",
    "_Stencil", "_StencilOp", "_StencilReadMask", "_StencilWriteMask"};

// Null, with the reason logged, when there is none.
ShaderPtr FindSkeletonShader() {
  const Ref<ShaderManager> manager = ShaderManager::Instance();
  if (!manager) {
    Log::Error("[LevelData] ✗ ShaderManager.Instance không tồn tại!");
    return nullptr;
  }
  ShaderPtr shader = manager->GetSpineShader();
  if (shader) {
    Log::Info("[LevelData] Tìm thấy shader: {}", shader->name);
  } else {
    Log::Error("[LevelData] ✗ ShaderManager không tìm thấy shader phù hợp!");
    Log::Error("[LevelData] Hãy kiểm tra các shader luôn được kèm theo trong cài đặt đồ họa.");
  }
  return shader;
}

}  // namespace

void LevelData::FixSpineMaterial() {
  if (!anim) return Log::Error("[LevelData] FixSpineMaterial: anim is null!");
  Log::Info("[LevelData] Bắt đầu fix material cho anim...");
  // Held here because anim->material is replaced before the copy. It may be null: the new material
  // is still made, and CopySafeProperties then returns at once.
  const MaterialPtr source = anim->material;
  if (source) {
    Log::Info("[LevelData] Material hiện tại: {}, Shader: {}", source->name,
              source->GetShader() ? source->GetShader()->name : "NULL");
  } else {
    Log::Warning("[LevelData] Material hiện tại là NULL!");
  }

  const ShaderPtr shader = FindSkeletonShader();
  // The old material stays in place, and the level goes on loading with it.
  if (!shader) return;
  anim->material = std::make_shared<Material>("SkeletonGraphicDefault_Runtime", shader);
  CopySafeProperties(source, anim->material);
  Log::Info("[LevelData] ✓ Đã tạo và gán material mới với shader: {}", shader->name);

  if (!anim->skeletonData) return;
  // Runs after the new material is assigned, so that the rebuild starts from it. With no skeleton
  // data there is nothing to rebuild, but the material stays assigned.
  anim->Initialize(/*overwrite=*/true);
  Log::Info("[LevelData] ✓ Đã rebuild SkeletonGraphic");
}

void LevelData::CopySafeProperties(const MaterialPtr& source, const MaterialPtr& dest) {
  if (!source || !dest) return;
  // A failed property ends the copy, but those already set are kept. Catching the error here lets
  // FixSpineMaterial go on to the rebuild, and Init to the pieces.
  try {
    for (const std::string_view name : kSafeProperties) {
      const PropertyId property = PropertyNamed(name);
      if (const PropertyValue* value = source->Find(property)) dest->Set(property, *value);
    }
    Log::Info("[LevelData] ✓ Đã copy properties an toàn từ {} sang {}", source->name, dest->name);
  } catch (const std::exception& error) {
    Log::Warning("[LevelData] Lỗi khi copy properties: {}", error.what());
  }
}

}  // namespace kestrum
