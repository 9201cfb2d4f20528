#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/ui/sprite_renderer.h"

namespace kestrum {

// A tile of the tap-three grid. Presses reach it through a collider on its node.
class AdTile final : public Component, public PressHandler {
 public:
  void InIt(int kind);
  void ChangeIcon(SpritePtr sprite) { icon->SetSprite(std::move(sprite)); }
  void UnSelected() { boder->SetActive(false); }

  void OnPointerDown(const PointerEvent& event) override;

  Ref<SpriteRenderer> icon;
  // The frame around a selected tile.
  Ref<Node> boder;
  // By type.
  std::vector<SpritePtr> spriteList;
  int type = 0;
};

}  // namespace kestrum
