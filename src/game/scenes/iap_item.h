#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scenes/iap_database.h"

namespace kestrum {

// The buy button of one pack of the catalogue.
class IAPItem final : public Component {
 public:
  void Init() { UpdateUI(); }
  // Looks the pack up, unless it is set, and takes ad removal off sale once the player has it.
  void UpdateUI();
  void OnClickBuy();

  TypePackIAP typePack = TypePackIAP::PremiumPacks;
  // While it is null, clicks are ignored.
  IAPPackPtr IAPpack;
  Ref<Text> txtPriceInapp;
  Ref<Button> btBuy;

 private:
  void Started() override;
};

}  // namespace kestrum
