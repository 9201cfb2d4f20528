#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace kestrum {

// A tile of the tile bar. It lies on a Floor, whose parent has the LevelController. One without a
// Button only marks a place.
class Tile final : public Component {
 public:
  void SetClickAble(bool clickable);
  void SetFloorIndex(std::string_view nameFloor);

  // Shown while the tile is blocked.
  Ref<Node> shadow;
  bool isClickable = false;
  // On a floor, not in the bar.
  bool isActive = true;
  // Its place on the floor.
  float x = 0;
  float y = 0;
  // Tiles of equal type match.
  int tileType = 0;
  // Nothing reads it.
  int floorIndex = 0;

  // The newest move to the bar or back.
  RoutineHandle move;

 private:
  void Created() override;
  void Started() override;
  void OnClicked();
};

}  // namespace kestrum
