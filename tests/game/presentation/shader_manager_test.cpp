#include "game/presentation/shader_manager.h"

#include "game/presentation/shader_loader.h"
#include "layouts/skeleton_shaders.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShaderManagerTest : public GameTest {};

TEST_F(ShaderManagerTest, TheResourceComesBeforeTheCache) {
  RegisterSkeletonShaders();
  const Ref<ShaderManager> manager = ShaderManager::Instance();
  EXPECT_EQ(manager->spineShaders.size(), 3u);
  std::ranges::reverse(manager->spineShaders);

  EXPECT_EQ(manager->GetSpineShader()->name, SkeletonShaders::kGraphic);
  EXPECT_EQ(manager->GetSpineMaterial(), manager->shaderReferences->requiredMaterials[0]);
  EXPECT_THAT(Logged(),
              Contains("[ShaderManager] ✓ Lấy shader từ ShaderReferences: Skeleton/Graphic"));
  EXPECT_THAT(Logged(LogLevel::Error), IsEmpty());
}

TEST_F(ShaderManagerTest, WithoutTheResourceItUsesTheCacheAndThenSearches) {
  Shader::Register({std::string(SkeletonShaders::kPremultipliedOldName)});
  const Ref<ShaderManager> manager = ShaderManager::Instance();
  EXPECT_THAT(Logged(LogLevel::Error),
              ElementsAre("[ShaderReferences] Không tìm thấy ShaderReferences trong Resources!"));

  const MaterialPtr material = manager->GetSpineMaterial();
  EXPECT_EQ(material->GetShader()->name, Shader::kDefaultUi);
  EXPECT_EQ(manager->GetSpineMaterial(), material);

  manager->spineShaders = {nullptr};
  EXPECT_EQ(manager->GetSpineShader()->name, SkeletonShaders::kPremultipliedOldName);
  EXPECT_THAT(Logged(LogLevel::Warning),
              Contains("[ShaderManager] ✗ Không tìm thấy: Skeleton/Graphic"));
}

TEST_F(ShaderManagerTest, TheFirstOutlivesSceneLoadsAndLaterCopies) {
  const Ref<ShaderManager> first = ShaderManager::Instance();
  Ref<Node> copy;
  Scenes::Register("Other", [&] { copy = Node::Create("Copy").Add<ShaderManager>().GetNode(); });
  Scenes::Load("Other");
  Step();

  EXPECT_FALSE(copy);
  EXPECT_EQ(ShaderManager::Instance(), first);
  EXPECT_EQ(first->GetNode().Name(), "ShaderManager");
}

TEST_F(ShaderManagerTest, TheLoaderReportsEachShaderAtTheEndOfTheFrame) {
  const Ref<ShaderLoader> loader = ShaderLoader::Instance();
  EXPECT_THAT(Logged(LogLevel::Warning), IsEmpty());
  Step();

  EXPECT_EQ(Logged(LogLevel::Warning).size(), 3u);
  EXPECT_THAT(Logged(), Contains("Shader đã sẵn sàng: UI/Default"));
  EXPECT_EQ(loader->CreateSpineMaterial()->GetShader()->name, Shader::kDefaultUi);
}

}  // namespace
}  // namespace kestrum
