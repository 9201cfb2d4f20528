#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace kestrum {

// A body with an arm 100 to its right, each a square of 20. "idle" (2 s) lifts the body by 50 and
// puts it back, "wave" (1 s) turns it a quarter, and "jump" (0.5 s) lifts it by 200.
inline SkeletonDataPtr StickFigure() {
  const auto texture = std::make_shared<Texture>(4, 4, [] { return BlankPixels(4, 4); });
  const auto square = [&](const char* name) {
    return PlacedSprite{
        std::make_shared<Sprite>(Sprite{name, texture, {Vec2(0), Vec2(4)}, Vec2(20)})};
  };
  SkeletonData data;
  data.bones = {{"body"}, {"arm", 0, {100, 0}}};
  data.slots = {{"Stickman/body", 0, kWhite, square("body")}, {"arm", 1, kWhite, square("arm")}};
  data.skins = {{"armed", {{1, square("sword")}}}};
  data.animations = {{"idle", 2, {{0, Channel::MoveY, {{0, 0}, {1, 50}, {2, 0}}}}},
                     {"wave", 1, {{0, Channel::Rotation, {{0, 0}, {1, 90}}}}},
                     {"jump", 0.5f, {{0, Channel::MoveY, {{0, 0}, {0.5f, 200}}}}}};
  return std::make_shared<SkeletonData>(std::move(data));
}

}  // namespace kestrum
