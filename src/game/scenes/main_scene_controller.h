#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scenes/scene_base.h"

namespace kestrum {

class RandomWatchVideo;

// The page with the current level and the random gift.
class MainSceneController final : public SceneBase {
 public:
  void Init() override;
  void OnClickPlay() {}

  Ref<Button> btnHome;
  Ref<Text> tvLevel;
  Ref<Text> tvLevelBtn;
  Ref<RandomWatchVideo> btnReward;
};

}  // namespace kestrum
