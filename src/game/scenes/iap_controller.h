#pragma once

#include "engine/scene/component.h"
#include "game/scenes/iap_database.h"

namespace kestrum {

// The hub's holder of the pack catalogue.
class IapController final : public Component {
 public:
  // A Coin pack is granted for its price, if the player has it; a Diamod or Video pack never is,
  // and any other always. The events carry the name of `typePack` as a std::string.
  void BuyProductNotInapp(TypePackIAP typePack);

  IAPDatabase inappDatabase;
};

}  // namespace kestrum
