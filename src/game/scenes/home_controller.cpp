#include "game/scenes/home_controller.h"

#include <algorithm>
#include <optional>

#include "game/profile/unlocked_levels.h"
#include "game/profile/use_profile.h"

namespace kestrum {

void HomeController::Started() {
  const std::optional<std::vector<int>> stored = UnlockedLevels::Read();
  // Only a stored list is logged, not the level that stands in for it.
  if (stored) {
    for (const int level : *stored) Log::Info("{}", level);
  }
  const std::vector<int> unlockedLevels = stored.value_or(std::vector{1});

  const int levelBeingPlayed = UseProfile::LevelEggChest();
  for (const Ref<ButtonLevel> button : lsBtnLevel) {
    const bool unlocked = std::ranges::count(unlockedLevels, button->idLevel) > 0;
    button->Init(unlocked);
    if (!unlocked) continue;
    Log::Info("1111{}", button->idLevel);
    if (button->idLevel == levelBeingPlayed) ScrollTo(button->GetNode());
  }
  homeScene->Init();
}

void HomeController::ScrollTo(const Node& button) const {
  // The buttons have no places before the scene's first layout.
  LayoutController::ArrangeAll();
  const Node& content = *levelScroll->content;
  const float viewHeight = content.Parent()->Size().y;
  const float travel = content.Size().y - viewHeight;
  const float viewBottom = button.LocalPosition().y - content.LocalRect().min.y - viewHeight / 2;
  if (travel > 0) levelScroll->SetVerticalPosition(Clamp01(viewBottom / travel));
}

}  // namespace kestrum
