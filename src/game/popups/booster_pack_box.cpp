/*
 * Builds the box on first use, wires its close button and card, and closes it when a SHOP_CHECK
 * event arrives while it is up. Setup hands the box back without showing it, so that step is the
 * caller's.
 */
#include "game/popups/booster_pack_box.h"

#include "engine/tweens/node_tweens.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"
#include "game/scenes/pack_in_shop.h"

namespace kestrum {
namespace {

constexpr float kCloseButtonDelay = 2;

}  // namespace

BoosterPackBox& BoosterPackBox::Setup() {
  if (MakeOnce(_instance, PathPrefabs::BOOSTER_PACK_BOX)) _instance->Init();
  return *_instance;
}

void BoosterPackBox::Init() {
  btnClose->onClick.Connect(this, &BaseBox::Close);
  iapPack->Init();
  // Runs from Init alone, so the button is not delayed again when the same box is shown later.
  TweenScale(btnClose->GetNode(), 1, kAnimationSeconds).SetDelay(kCloseButtonDelay);
  EventDispatcher::Instance()->RegisterListener(EventID::SHOP_CHECK, this,
                                                &BoosterPackBox::HandleShopCheck);
}

void BoosterPackBox::HandleShopCheck() {
  // Closing a hidden box would take another box off the stack.
  if (GetNode().IsActive()) Close();
}

}  // namespace kestrum
