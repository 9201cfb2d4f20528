#pragma once

namespace kestrum {

// The templates of HouseAdPaths.
void RegisterHouseAds();

}  // namespace kestrum
