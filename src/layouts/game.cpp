#include "layouts/game.h"

#include "engine/scene/scenes.h"
#include "game/framework/application_start.h"
#include "layouts/hub.h"
#include "layouts/showcase.h"
#include "layouts/skeleton_shaders.h"
#include "layouts/texts.h"
#include "layouts/widgets.h"

namespace kestrum {

void LaunchGame(const Settings& settings) {
  Settings::Current() = settings;
  RegisterTexts();
  RegisterSkeletonShaders();
  Scenes::Register("LoadingScene", [] {
    BuildHub();
    if (Settings::Current().showcase) BuildShowcase();
    Node& canvas = AddCameraCanvas("Canvas", AddCamera());
    AddBackground(canvas, "bg_home");
    AddImage(canvas, "Logo", "logo", At(kTop, {0, -400}));
    AddLabel(canvas, "Text", "Đang tải… The quick brown fox jumps over the lazy dog 0123",
             kBodyText, At(kCenter, {0, 100}, {700, 200}));
    ScrollView& row =
        AddScrollView(canvas, "Row", Axis::Horizontal, At(kBottom, {0, 400}, {1000, 200}));
    auto& grid = AddFittedGrid(*row.content, {320, 140}, 0);
    grid.spacing = {20, 0};
    for (int i = 0; i < 8; ++i) {
      Button& button =
          AddTextButton(*row.content, "Button", "Level " + std::to_string(i), "btn_green", {});
      button.onClick.Connect(button, [i] { Log::Info("Clicked {}", i); });
    }
  });
  ApplicationStart::OnStartBeforeSceneLoad();
  Scenes::Load("LoadingScene");
}

}  // namespace kestrum
