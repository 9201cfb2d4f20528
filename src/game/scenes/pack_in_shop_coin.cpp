/*
 * Sells a card's gift for coins. HandleBuy checks the balance, takes the price and then grants; a
 * refused click leaves the coins as they are.
 */
#include "game/scenes/pack_in_shop_coin.h"

#include "game/framework/game_controller.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"
#include "game/scenes/button_shop_controller.h"

namespace kestrum {

void PackInShopCoin::Init() { btnBuy->onClick.Connect(this, &PackInShopCoin::HandleBuy); }

void PackInShopCoin::HandleBuy() {
  GameController::Instance()->musicManager->PlayClickSound();
  // Having exactly the price is enough: 50 coins buy a gift for 50.
  if (UseProfile::Coin() < coinGift) {
    if (buttonShopController) buttonShopController->HandleOnClick(ButtonShopType::Gold);
    btnBuy->GetNode().SetAsLastSibling();
    return FlyUpFrom(*btnBuy, "More Coin");
  }
  UseProfile::kCoin.Add(-coinGift);
  Grant();
}

}  // namespace kestrum
