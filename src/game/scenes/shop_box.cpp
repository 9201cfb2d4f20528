/*
 * Runs the shop from one kept instance. Setup wires the tab bar, cards and close button when it
 * makes the shop, and on every call refreshes what time or purchases may have changed: the
 * countdown, the free cards and the greyed packs. Update then counts down frame by frame.
 */
#include "game/scenes/shop_box.h"

#include "engine/time/time.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/path_prefabs.h"
#include "game/framework/time_manager.h"
#include "game/popups/make_once.h"
#include "game/profile/use_profile.h"
#include "game/scenes/button_shop_controller.h"
#include "game/scenes/coin_heart_bar.h"
#include "game/scenes/pack_free_in_shop.h"

namespace kestrum {

ShopBox& ShopBox::Setup(ButtonShopType tab, bool /*isSaveBox*/,
                        const Action& /*actionOpenBoxSave*/) {
  if (MakeOnce(instance, PathPrefabs::SHOP_BOX)) instance->Init(tab);
  instance->InitState();
  return *instance;
}

void ShopBox::Init(ButtonShopType tab) {
  shopController->Init(tab);
  for (const auto& card : lsPackInShops) {
    card->Init();
    // After the card's own listener, so that a pack just bought can't be paid for again.
    card->btnBuy->onClick.Connect(this, &ShopBox::CheckOffPack);
  }
  for (const auto& card : lsPackInShopFree) card->Init();
  coinHeartBar->Init();
  btnClose->onClick.Connect(this, &BaseBox::ClickAndClose);
  EventDispatcher::Instance()->RegisterListener(EventID::SHOP_CHECK, this, &ShopBox::CheckOffPack);
}

void ShopBox::InitState() {
  ResetDay();
  CheckOffPack();
}

void ShopBox::ResetDay() {
  countTime = static_cast<double>(TimeManager::TimeLeftPassTheDay(Calendar::Now()));
  // The flag is cleared as it is used, so the free cards are offered again once each time it is
  // set; other openings leave their claims alone.
  if (UseProfile::NeedCheckShop()) {
    UseProfile::SetNeedCheckShop(false);
    for (const auto& card : lsPackInShopFree) card->HandleOn();
  }
  wasCountTime = true;
}

// It only switches buttons off, never on again, so running it after each click or event does no
// harm.
void ShopBox::CheckOffPack() {
  if (UseProfile::Boom_Start()) GreyOut(TypePackIAP::BoomPacks);
  if (UseProfile::Fire_Start()) {
    GreyOut(TypePackIAP::FirePacks);
    GreyOut(TypePackIAP::PremiumPacks);
  }
  if (UseProfile::WasBoughtUnlimitTime()) GreyOut(TypePackIAP::ImmortalPacks);
}

void ShopBox::GreyOut(TypePackIAP type) const {
  if (const auto card = GetPackShop(type)) card->btnBuy->interactable = false;
}

Ref<PackInShop> ShopBox::GetPackShop(TypePackIAP type) const {
  for (const auto& card : lsPackInShops) {
    if (card->typePackIAP == type) return card;
  }
  return nullptr;
}

void ShopBox::Update() {
  if (!wasCountTime) return;
  if (countTime > 0) {
    countTime -= Time::Delta();
    // In two steps, which reuse the text's memory.
    tvCountTime->text = "REFRESH IN : ";
    // The cast drops the fraction: 59.9 seconds are passed on as 59.
    tvCountTime->text += TimeManager::ShowTime2(static_cast<int64_t>(countTime));
  } else {
    // Once the time has run out, the texts stay blank until ResetDay sets a new one.
    tvCountTime->text = " ";
  }
  tvCountTime_2->text = tvCountTime->text;
}

}  // namespace kestrum
