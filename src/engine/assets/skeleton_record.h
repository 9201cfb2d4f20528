#pragma once

#include "engine/assets/asset_bundle.h"

namespace kestrum {

// Both take their sprites from `bundle` and throw std::runtime_error for a record that is not
// sound. docs/bundles.md gives the form.
PlacedSprite ReadPlacedSprite(const JsonField& record, const AssetBundle& bundle);
SkeletonDataPtr ReadSkeleton(const JsonField& record, const AssetBundle& bundle);

}  // namespace kestrum
