/*
 * Keeps the gift table and the chest table together as plain public members of one component.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/profile/chest_data.h"
#include "game/profile/gift_database.h"

namespace kestrum {

// The hub's tables.
class DataContain final : public Component {
 public:
  GiftDatabase giftDatabase;
  LevelChestData levelChestData;
};

}  // namespace kestrum
