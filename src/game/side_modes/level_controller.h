#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/side_modes/floor.h"

namespace kestrum {

// The tile bar: a tile that the floor above leaves free can be taken into the bar, where three of
// a kind vanish. There is no score and no end. The floors are children of this node.
class LevelController final : public Component {
 public:
  static constexpr int kSlots = 7;
  // In the bar's space.
  static Vec3 SlotPosition(int slot);

  void ShufferTiles();
  // Replaces each placeholder on the floors with the next of `TilesOfLevel`.
  void InitTiles();
  // Slides the floors in. No tile can be taken until half a second later.
  void FloorTransition();
  // While the bar is full, the tile stays where it is.
  void PutTileToBar(Node& tile);

  // The lowest first.
  std::vector<Ref<Floor>> floors;
  std::array<Ref<Tile>, kSlots> tilesInBar;
  // Every kind that has been in the bar, in the order of first entry.
  std::vector<int> TypeInBar;
  Ref<Node> bar;
  // A template for each kind, with a Tile, a Button and a ScaleTransision; and how many of each.
  std::vector<TemplatePtr> TypeOfLevel;
  std::vector<int> TileAmount;
  std::vector<TemplatePtr> TilesOfLevel;
  Ref<Button> undoBtn;

  // Where the last tile taken came from, and its slot.
  Vec3 UndoPos{0};
  int undoIndex = 0;
  Ref<Node> oldParent;

  // Nothing reads these: matches, counted round from 1 to 2, and other takes, from 1 to 4.
  int countWinVoice = 0;
  int countVoice = 0;

 private:
  void Created() override;
  void Started() override;

  // Blocks the tiles that the floor directly above them covers, and frees the rest.
  void CheckClicked();
  bool CheckMatchTile();
  void CloseUpBar();
  void Undo();
  // Takes the place of any move that the tile is still making.
  void StartMove(float duration, Tile& tile, Vec3 target);

  Routine WaitSomeThing(float duration);
  Routine MoveTileToBar(float duration, Ref<Node> tile, Vec3 target);
  Routine DisableTileInBar(float duration, std::vector<Ref<Node>> objs);

  Ref<Tile> lastTaken;
};

}  // namespace kestrum
