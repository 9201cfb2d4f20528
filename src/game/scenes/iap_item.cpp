/*
 * Ties a buy button to its catalogue pack. A click is passed to the IapController, and the
 * button's state is then refreshed, as it also is on a language change.
 */
#include "game/scenes/iap_item.h"

#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/profile/use_profile.h"
#include "game/scenes/iap_controller.h"

namespace kestrum {

void IAPItem::Started() {
  btBuy->onClick.Connect(this, &IAPItem::OnClickBuy);
  EventDispatcher::Instance()->RegisterListener(EventID::CHANGE_LANGUAGE, this, &IAPItem::UpdateUI);
}

void IAPItem::UpdateUI() {
  // A pack that is already set is kept; a lookup that found nothing is tried again at the next
  // refresh.
  if (!IAPpack) {
    IAPpack = GameController::Instance()->iapController->inappDatabase.GetPack(typePack);
  }
  if (typePack == TypePackIAP::RemoveAds) btBuy->interactable = !UseProfile::IsRemoveAds();
}

void IAPItem::OnClickBuy() {
  if (!IAPpack) return;
  GameController::Instance()->iapController->BuyProductNotInapp(typePack);
  UpdateUI();
}

}  // namespace kestrum
