/*
 * Lists the tiles on a floor and slides the floor in from the side, in routines that advance once
 * a frame.
 */
#include "game/side_modes/floor.h"

#include "engine/time/time.h"

namespace kestrum {
namespace {

constexpr float kSlideDistance = 720;
constexpr float kSlidesPerSecond = 5;

}  // namespace

void Floor::SetTiles() {
  tiles.clear();
  for (const Node& child : GetNode().Children()) {
    if (auto* tile = child.Get<Tile>()) {
      tile->SetClickAble(true);
      tiles.emplace_back(tile);
    }
  }
}

Routine Floor::MoveLeft(float duration) {
  for (float left = duration; left > 0;) {
    left -= kSlidesPerSecond * Time::Delta();
    GetNode().SetLocalPosition({kSlideDistance * left, 0, 0});
    co_await NextFrame{};
  }
  // The last step can pass zero, so the floor is set exactly at the origin.
  GetNode().SetLocalPosition(Vec3(0));
}

Routine Floor::MoveRight(float duration) {
  for (float done = 0; done < duration;) {
    done += kSlidesPerSecond * Time::Delta();
    // Starts one slide's width to the left: with 0.25 done the floor stands at -540.
    GetNode().SetLocalPosition({kSlideDistance * (done - 1), 0, 0});
    co_await NextFrame{};
  }
  GetNode().SetLocalPosition(Vec3(0));
}

}  // namespace kestrum
