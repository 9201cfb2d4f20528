/*
 * Turns a button press into a take by the controller two levels up, and keeps the tile's shadow in
 * step with its blocked state.
 */
#include "game/side_modes/tile.h"

#include <utility>

#include "engine/ui/button.h"
#include "game/side_modes/level_controller.h"

namespace kestrum {
namespace {

constexpr std::pair<std::string_view, int> kFloorIndices[] = {
    {"Floor1", 1}, {"Floor2", 2}, {"Floor3", 3}, {"Floor4", 3}, {"Floor5", 3}};

}  // namespace

void Tile::Created() {
  if (const Node* floor = GetNode().Parent()) SetFloorIndex(floor->Name());
}

void Tile::Started() {
  if (auto* button = GetNode().Get<Button>()) button->onClick.Connect(this, &Tile::OnClicked);
  // Kept because covering is judged by this place on the floor, even after the tile has moved.
  x = GetNode().LocalPosition().x;
  y = GetNode().LocalPosition().y;
  isActive = true;
}

void Tile::OnClicked() {
  // A tile in the bar has another parent, so the lookup below relies on this check.
  if (!isClickable || !isActive) return;
  Require<LevelController>(*GetNode().Parent()->Parent()).PutTileToBar(GetNode());
}

void Tile::SetClickAble(bool clickable) {
  isClickable = clickable;
  if (shadow) shadow->SetActive(!clickable);
}

void Tile::SetFloorIndex(std::string_view nameFloor) {
  for (const auto& [name, index] : kFloorIndices) {
    if (name == nameFloor) floorIndex = index;
  }
}

}  // namespace kestrum
