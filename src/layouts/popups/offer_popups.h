#pragma once

namespace kestrum {

// The templates of the boxes that offer a heart, a booster and a pack of boosters.
void RegisterOfferPopups();

}  // namespace kestrum
