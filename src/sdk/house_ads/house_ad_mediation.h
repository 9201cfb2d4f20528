#pragma once

#include <memory>

#include "sdk/ads/ad_mediation.h"
#include "sdk/house_ads/house_ad_server.h"

namespace kestrum {

// Ads for the game itself, which earn nothing. They need no key, and take any unit: each format
// has one ad at a time. The banner's look is its template's, whatever style is asked for.
std::unique_ptr<AdMediation> MakeHouseAdMediation(AdSupply supply);

}  // namespace kestrum
