#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/profile/gift_type.h"

namespace kestrum {

// One line of a reward popup.
struct GiftRewardShow {
  GiftType type = GiftType::None;
  // 0 shows no number.
  int amount = 0;
  // Where either is null, the gift table's is used.
  SpritePtr icon = nullptr;
  TemplatePtr rewardAnim = nullptr;
};

}  // namespace kestrum
