#pragma once

#include <array>
#include <vector>

#include "engine/scene/template.h"

namespace kestrum {

// The tap-three grid: three taps on one kind make those tiles vanish. There is no refill, no score
// and no end.
class AdMode final : public Component {
 public:
  static constexpr int kSide = 6;
  static constexpr int kKinds = 7;
  // In the world. Row 0 is the top one.
  static Vec3 CellPosition(int column, int row);

  // A tile of another kind than the selection's clears it, and does not begin a new one.
  void TileSelected(int type, Node& tile);

  // By column, then row.
  std::array<std::array<Ref<Node>, kSide>, kSide> adTiles;
  // Has an AdTile.
  TemplatePtr tilePrb;
  // The first one created; never cleared.
  static inline Ref<AdMode> instance;
  // A tile that is tapped twice counts twice.
  std::vector<Ref<Node>> SelectedTiles;

 private:
  void Created() override;
  void Started() override;
  void ClearSelection();
};

}  // namespace kestrum
