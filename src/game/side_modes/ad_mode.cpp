/*
 * Fills a square grid with tiles of random kinds and judges the presses they report. A pressed
 * tile calls TileSelected, which adds it to the shared selection: a different kind empties that
 * selection, and a third press of the same kind hides its tiles. Tiles reach the grid through the
 * static instance, so it must be created before one is pressed.
 */
#include "game/side_modes/ad_mode.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/side_modes/ad_tile.h"

namespace kestrum {
namespace {

constexpr Vec2 kFirstCell{-5, 7};
constexpr float kCellPitch = 1.75f;
constexpr float kTileScale = 0.8f;
constexpr int kTapsInMatch = 3;

}  // namespace

// Rows grow downwards: column 5, row 5 lies at (3.75, -1.75).
Vec3 AdMode::CellPosition(int column, int row) {
  return {kFirstCell + kCellPitch * Vec2(column, -row), 0};
}

void AdMode::Created() {
  if (!instance) instance = this;
}

void AdMode::Started() {
  for (int column = 0; column < kSide; ++column) {
    for (int row = 0; row < kSide; ++row) {
      Node& tile = Instantiate(tilePrb, &GetNode());
      adTiles[column][row] = tile;
      const int kind = Random::Range(0, kKinds);
      Log::Info("{}", kind);
      Require<AdTile>(tile).InIt(kind);
      tile.SetScale(kTileScale);
      tile.SetPosition(CellPosition(column, row));
    }
  }
}

void AdMode::TileSelected(int type, Node& tile) {
  // The new tile joins first, so that a mismatch clears its frame too.
  SelectedTiles.emplace_back(tile);
  int count = 0;
  for (const Ref<Node> selected : SelectedTiles) {
    if (Require<AdTile>(*selected).type != type) return ClearSelection();
    Log::Info("count {}", ++count);
  }
  if (count < kTapsInMatch) return;
  for (const Ref<Node> selected : std::exchange(SelectedTiles, {})) selected->SetActive(false);
}

void AdMode::ClearSelection() {
  for (const Ref<Node> selected : std::exchange(SelectedTiles, {})) {
    Require<AdTile>(*selected).UnSelected();
  }
}

}  // namespace kestrum
