#pragma once

#include <memory>

#include "sdk/ads/app_open_ads.h"
#include "sdk/house_ads/house_ad_server.h"

namespace kestrum {

// App-open ads for the game itself, which earn nothing and take any unit.
std::unique_ptr<AppOpenAds> MakeHouseAppOpenAds(AdSupply supply);

}  // namespace kestrum
