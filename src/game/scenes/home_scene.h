#pragma once

#include "engine/ui/button.h"
#include "game/popups/base_scene.h"

namespace kestrum {

// The tabs of the paged home.
enum class ButtonType { HomeButton, ShopButton, RankButton };

class HomeScene final : public BaseScene {
 public:
  void Init();
  void OnSettingClick();

  // From the left, the pages are the shop, home and the leaderboard.
  static int NumberPage(ButtonType buttonType);

  void OnEscapeWhenStackBoxEmpty() override {}
  void ShowGift() {}

  Ref<Button> btnSetting;
};

}  // namespace kestrum
