#include "game/scenes/menu_tab_button.h"

#include "engine/host/haptics.h"

namespace kestrum {

void MenuTabButton::Init(Ref<HomeScene> scene) {
  // Does nothing: which page a tab turns to is for the scene to bind.
  static const auto kNothing = [] {};
  homeScene = scene;
  button->onClick.Connect(this, kNothing);
  isSelected = false;
}

void MenuTabButton::GetSelected() {
  if (isSelected) return;
  animator->ResetTrigger(kNormal);
  animator->SetTrigger(kSelected);
  isSelected = true;
  Haptics::Play(Impact::Medium);
}

void MenuTabButton::GetBackToNormal() {
  animator->ResetTrigger(kSelected);
  animator->SetTrigger(kNormal);
  isSelected = false;
}

}  // namespace kestrum
