/*
 * Brings the chosen level into the scene. The level number in the profile selects the bundle and
 * the object in it; the new level is hung under postLevel and given this component, from which it
 * takes the tray and the piece template. The hint and the caller's callback follow only after
 * that. When no level can be made, levelData stays null and LeaveFailedLevel takes over.
 */
#include "game/puzzle/player_contain.h"

#include "engine/assets/bundle_request.h"
#include "engine/host/input.h"
#include "game/framework/game_controller.h"
#include "game/framework/scene_name.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/booster_hint.h"
#include "game/puzzle/level_bundle.h"
#include "game/puzzle/level_data.h"

namespace kestrum {
namespace {

constexpr float kNoticeSeconds = 2;

// Null, with the reason logged, when the finished request holds no such level.
LevelData* CreateLevel(const BundleRequest& request, const std::filesystem::path& path,
                       const std::string& templateName) {
  if (!request.Bundle()) {
    Log::Error("Lỗi load asset bundle: {}", request.Error());
    return nullptr;
  }
  Log::Info("Đã load asset bundle thành công từ: {}", path.string());

  Log::Info("Load level {} từ asset bundle: {}", UseProfile::LevelEggChest(), path.string());
  const TemplatePtr source = request.Bundle()->LoadTemplate(templateName);
  if (!source) {
    Log::Error("Không thể load prefab từ asset bundle: {}, prefab: {}", path.filename().string(),
               templateName);
    return nullptr;
  }

  Node& root = Instantiate(source);
  auto* level = root.Get<LevelData>();
  if (!level) {
    Log::Error("Prefab không có component LevelData: {}", templateName);
    // The copy already exists at this point, so it is removed before the null result reports the
    // failure.
    root.DestroyNow();
  }
  return level;
}

}  // namespace

Routine PlayerContain::LoadLevelFromAssetBundle(Action callBack) {
  // Read once, before the wait, so that the bundle's path and the object's name belong to the same
  // level even if the profile changes during loading.
  const int number = UseProfile::LevelEggChest();
  const auto path = LevelBundle::Path(number);
  Log::Info("bundlePath: {}", path.string());
  BundleRequest request(path);
  co_await request;

  levelData = CreateLevel(request, path, LevelBundle::ObjectName(number));
  if (!levelData) {
    Log::Info("Fallback về Resources...");
    StartRoutine(LeaveFailedLevel());
    co_return;
  }
  // The parent is set before Init, so the level is in its place when it spawns pieces and starts
  // its routine. Keep::Local keeps its own offset under postLevel.
  levelData->GetNode().SetParent(*postLevel, Keep::Local);
  levelData->Init(*this);
  boosterHint->Init();
  Log::Info("Đã load level {} từ asset bundle: {}", UseProfile::LevelEggChest(), path.string());
  if (callBack) callBack();
}

Routine PlayerContain::LeaveFailedLevel() {
  loadFailedNotice->SetActive(true);
  co_await Seconds(kNoticeSeconds);
  GameController::Instance()->LoadScene(SceneName::HOME_SCENE);
}

void PlayerContain::Update() {
  if (Input::KeyDown(Key::Space)) GameController::Instance()->LoadScene(SceneName::GAME_PLAY);
}

}  // namespace kestrum
