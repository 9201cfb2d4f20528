#pragma once

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace kestrum {

class BoosterHint;
class HScrollController;
class LevelData;
class ScrollView;

// Loads the level, and holds what the level, its pieces and the hint need of the scene.
class PlayerContain final : public Component {
 public:
  void Init(Action callBack) { StartRoutine(LoadLevelFromAssetBundle(std::move(callBack))); }
  // `callBack` may be empty, and runs only on success; a failure shows a notice and leaves for the
  // home screen.
  Routine LoadLevelFromAssetBundle(Action callBack);

  // False until the level has loaded.
  Ref<LevelData> levelData;
  Ref<Node> postLevel;
  Ref<HScrollController> hScrollController;
  // Its root has a Pieces.
  TemplatePtr pieces;
  // The tray's content.
  Ref<Node> postScroll;
  // The dissolve, of which each filled goal gets a copy, and the tint, which they share.
  MaterialPtr _shaderChange;
  MaterialPtr _colorChange;
  Ref<BoosterHint> boosterHint;
  Ref<ScrollView> scrollView;
  Ref<Node> viewPort;
  // Inactive at first.
  Ref<Node> loadFailedNotice;

  // Not used.
  Ref<Node> content;

 private:
  void Update() override;

  Routine LeaveFailedLevel();
};

}  // namespace kestrum
