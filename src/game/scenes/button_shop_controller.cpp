/*
 * Keeps the shop's tabs and its scrolled content in step. A click selects a tab and tweens the
 * content to its section, while scrolling selects the tab for the position reached. The flag move
 * keeps the two apart: a click clears it and the end of the jump sets it, so sections passed on
 * the way are not selected.
 */
#include "game/scenes/button_shop_controller.h"

#include "engine/tweens/node_tweens.h"

namespace kestrum {
namespace {

constexpr float kJumpSeconds = 0.5f;
// Normalized scroll positions, which fall from 1 at the top.
constexpr float kBoosterFrom = 0.6f;
constexpr float kGoldFrom = 0.1f;

}  // namespace

void ButtonShopController::Init(ButtonShopType tab) {
  for (const auto& button : lsButtonShops) button->Init();
  scroller->onValueChanged.Connect(this, &ButtonShopController::OnScrollValueChanged);
  HandleOnClick(tab);
}

void ButtonShopController::HandleOnClick(ButtonShopType type) {
  if (type == currentButtonShopType) return;
  move = false;
  // An earlier jump must not end during the new one, as it would set move too soon.
  jump.Kill();
  Select(type);
  switch (type) {
    case ButtonShopType::Gift: return JumpTo(kGiftTop);
    case ButtonShopType::Booster: return JumpTo(kBoosterTop);
    case ButtonShopType::Gold: return JumpTo(kGoldTop);
    case ButtonShopType::None: return;
  }
}

void ButtonShopController::OnScrollValueChanged(Vec2 position) {
  if (!move || position.y > 1) return;
  // A position of 0.75 gives Gift, while 0.6 itself already gives Booster and 0.1 gives Gold.
  // Positions above 1, pulled past the top, were dropped above.
  const ButtonShopType section = position.y > kBoosterFrom ? ButtonShopType::Gift
                                 : position.y > kGoldFrom  ? ButtonShopType::Booster
                                                           : ButtonShopType::Gold;
  if (section != currentButtonShopType) Select(section);
}

Ref<ButtonShop> ButtonShopController::GetButtonShop(ButtonShopType type) const {
  for (const auto& button : lsButtonShops) {
    if (button->buttonShopType == type) return button;
  }
  return nullptr;
}

void ButtonShopController::Select(ButtonShopType type) {
  currentButtonShopType = type;
  for (const auto& button : lsButtonShops) button->HandleOff();
  btnShopTemp = GetButtonShop(type);
  if (!btnShopTemp) return;
  btnShopTemp->HandleOn();
  // Later siblings are drawn on top, so the selected tab overlaps its neighbours.
  btnShopTemp->GetNode().SetAsLastSibling();
}

void ButtonShopController::JumpTo(float top) {
  // Momentum left from a scroll would pull against the tween.
  scroller->StopMovement();
  const Vec2 target{rectTransform->AnchoredPosition().x, top};
  jump = TweenAnchoredPosition(*rectTransform, target, kJumpSeconds);
  jump.OnComplete(this, [this] { move = true; });
}

}  // namespace kestrum
