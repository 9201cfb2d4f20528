#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/scenes/home_scene.h"

namespace kestrum {

// A tab of the paged home. It only looks selected or not; the layout binds it to its page.
class MenuTabButton : public Component {
 public:
  // The triggers of its animator.
  static constexpr auto kNormal = "Normal";
  static constexpr auto kSelected = "Selected";

  void Init(Ref<HomeScene> scene);
  // With a haptic tap. Does nothing while the tab is selected.
  virtual void GetSelected();
  void GetBackToNormal();

  ButtonType buttonType = ButtonType::HomeButton;
  Ref<Animator> animator;
  bool isSelected = false;
  Ref<Button> button;
  // Empty outside the home scene.
  Ref<HomeScene> homeScene;
};

class HomeTabButton final : public MenuTabButton {};
class ShopTabButton final : public MenuTabButton {};
class RankTabButton final : public MenuTabButton {};

}  // namespace kestrum
