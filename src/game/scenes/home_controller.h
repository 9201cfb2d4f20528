#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/framework/singleton.h"
#include "game/scenes/button_level.h"
#include "game/scenes/home_scene.h"

namespace kestrum {

// Sets the home screen up from the list of unlocked levels, which it never writes. Without a list
// that can be read, level 1 is unlocked.
class HomeController final : public Singleton<HomeController> {
 public:
  Ref<HomeScene> homeScene;
  std::vector<Ref<ButtonLevel>> lsBtnLevel;
  // Its content holds the buttons. It opens on the level being played.
  Ref<ScrollView> levelScroll;

 private:
  void Started() override;
  void ScrollTo(const Node& button) const;
};

}  // namespace kestrum
