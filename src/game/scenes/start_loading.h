#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// The loading screen: it counts dots for two seconds, then fades into the first real scene.
class StartLoading final : public Component {
 public:
  void Init();

  // Another way on: straight to the home scene, and the only one that fills the bar.
  Routine ChangeScene();

  Ref<Text> txtLoading;
  Ref<Image> progressBar;

  // Not read.
  std::string sceneName;
  int countSecond = 0;
  RoutineHandle coroutineLoad;
  bool wasCoolDown = false;

 private:
  Routine LoadAdsToChangeScene();
  Routine LoadingText();
};

}  // namespace kestrum
