/*
 * Gives a gift away and remembers that in a stored switch. HandleBuy sets the switch, HandleOn
 * clears it, and both then refresh the card from it.
 */
#include "game/scenes/pack_free_in_shop.h"

#include "engine/core/enum_name.h"
#include "game/framework/game_controller.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/stored_value.h"

namespace kestrum {

void PackFreeInShop::Init() {
  btnBuy->onClick.Connect(this, &PackFreeInShop::HandleBuy);
  ShowState();
}

void PackFreeInShop::HandleBuy() {
  GameController::Instance()->musicManager->PlayClickSound();
  if (WasClaim()) return FlyUpFrom(*btnBuy, "Wait More Time");
  SetWasClaim(true);
  Grant();
  ShowState();
}

void PackFreeInShop::HandleOn() {
  SetWasClaim(false);
  ShowState();
}

bool PackFreeInShop::WasClaim() const { return StoredSwitch{ClaimKey().c_str()}.Read(); }

void PackFreeInShop::SetWasClaim(bool value) const {
  StoredSwitch{ClaimKey().c_str()}.Write(value);
}

// Built from the enumerator's name, so renaming a gift type would lose track of the claims already
// stored for it.
std::string PackFreeInShop::ClaimKey() const { return "WasClaim" + EnumName(currentGift); }

}  // namespace kestrum
