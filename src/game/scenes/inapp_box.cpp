/*
 * Keeps one box made from the shop's prefab. Only the call that makes it swaps the pages and
 * connects the close button, so later calls add no second listener.
 */
#include "game/scenes/inapp_box.h"

#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"
#include "game/scenes/coin_heart_bar.h"
#include "game/scenes/iap_item.h"

namespace kestrum {

InappBox& InappBox::Setup() {
  if (MakeOnce(instance, PathPrefabs::SHOP_BOX)) instance->ReplaceShop();
  return *instance;
}

void InappBox::ReplaceShop() {
  shop->SetEnabled(false);
  shopPage->SetActive(false);
  SetEnabled(true);
  packsPage->SetActive(true);

  coinHeartBar->Init();
  btnClose->onClick.Connect(this, &BaseBox::ClickAndClose);
}

void InappBox::Show() {
  BaseBox::Show();
  // Cleared after the base has shown the box, so a close handler must be set after Show.
  OnCloseBox = nullptr;
}

void InappBox::InitData() {
  for (const auto& item : lsPackItem) item->UpdateUI();
}

}  // namespace kestrum
