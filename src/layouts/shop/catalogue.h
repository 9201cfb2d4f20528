#pragma once

#include "game/scenes/iap_controller.h"

namespace kestrum {

IapController& BuildCatalogue(Node& node);

// The pack that the hub's catalogue sells under that kind. Throws when there is none.
IAPPackPtr PackForSale(TypePackIAP type);

}  // namespace kestrum
