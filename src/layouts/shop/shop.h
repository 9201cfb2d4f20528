#pragma once

namespace kestrum {

// The template of the shop, which also holds the list of packs.
void RegisterShop();

}  // namespace kestrum
