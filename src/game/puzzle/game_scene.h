#pragma once

#include "engine/scene/node.h"
#include "game/popups/base_scene.h"

namespace kestrum {

class BarPercent;
class Button;
class CanvasGroup;
class LevelData;
class Text;

// The play scene's HUD. No button answers until Init.
class GameScene final : public BaseScene {
 public:
  void Init(LevelData& param);

  void HandleBtnSetting();
  // The home button's.
  void HandleButtonOnClick();
  void HandleButtonNext();
  void OnEscapeWhenStackBoxEmpty() override {}

  // The two ends of the win sequence: the HUD and the tray fade away, and Next appears.
  Routine WaitFadeCanvas();
  void HandleShowButton();

  Ref<Button> settinBtn;
  Ref<Button> nextBtn;
  Ref<Button> homeBtn;
  // Covers the screen while a piece is lifted.
  Ref<Node> blockRaycast;
  Ref<BarPercent> barPercent;
  // Around the HUD and the tray, but not the level or Next.
  Ref<CanvasGroup> canvasGroupMain;
  // Presses of Next that are still allowed.
  int count = 1;

  // Not used.
  static Routine ChangeScene();
  Ref<Text> tvLevel;
  Ref<Node> canvas;

 private:
  static void Next();
};

}  // namespace kestrum
