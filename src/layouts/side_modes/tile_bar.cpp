/*
 * Lays out the tile-matching scene: a board with stacked floors of placeholders, a tray with slots
 * below it, and an undo button. The floors are built from text plans, and the LevelController on
 * their parent node receives them together with the bar, the button, a template for each kind of
 * tile and the number of tiles of that kind.
 */
#include <fmt/format.h>

#include <string_view>

#include "engine/assets/assets.h"
#include "game/presentation/scale_transision.h"
#include "game/side_modes/level_controller.h"
#include "layouts/side_modes/mode_frame.h"
#include "layouts/side_modes/side_modes.h"

namespace kestrum {
namespace {

// From the top, the height holds the board's 930, a gap of 24 and the tray's 232. The 214 left
// over are for the undo button, which spans 18 to 174 from the bottom.
constexpr Vec2 kAreaSize{1110, 1400};
constexpr float kBoardHeight = 930;
constexpr float kTrayHeight = 232;
constexpr float kTilePitch = 150;
// Against the pitch of 150, neighbours in a row are 3 units apart, while rows overlap by 5.
constexpr Vec2 kTileSize{147, 155};

// Rows of tiles from the top, on floors from the lowest. Each floor is centred on the one below, so
// its tiles lie on the corners of that one's.
constexpr std::string_view kFloorPlans[][5] = {
    {"######", "######", "######", "######", "######"},
    {" ### ", "#####", "#####", " ### "},
    {" ## ", "####", " ## "},
};
// Multiples of three that add up to the places above.
constexpr std::array<int, kTileSprites.size()> kTileAmounts{9, 9, 9, 9, 6, 6, 6};

TemplatePtr MakeTileTemplate(int kind) {
  // Takes `kind` by value, so the builder does not depend on this call's parameter.
  return MakeTemplate("Tile", [kind](Node& root) {
    root.SetSizeDelta(kTileSize);
    auto& face = root.Add<Image>();
    face.sprite = Assets::GetSprite(kTileSprites[kind]);
    face.raycastTarget = true;
    AddClickSound(root.Add<Button>(), "press");
    root.Add<ScaleTransision>();

    auto& tile = root.Add<Tile>();
    tile.tileType = kind;
    tile.shadow = AddImage(root, "shadow", "tile_shade", Fill()).GetNode();
    tile.shadow->SetActive(false);
  });
}

Floor& AddFloor(Node& heap, int index) {
  Node& floor = heap.AddChild(fmt::format("Floor{}", index + 1));
  const auto& plan = kFloorPlans[index];
  // Plans with fewer than five rows end in empty strings, so the first empty one gives the number
  // of rows. A full plan has none, and the search then stops at the end, which gives 5.
  const auto rows = std::ranges::find(plan, "") - std::begin(plan);
  // The width comes from the first row, so all rows of a plan must be equally long, padded with
  // spaces.
  const Vec2 middle = Vec2(plan[0].size() - 1, rows - 1) / 2.0f;
  for (int row = 0; row < rows; ++row) {
    for (size_t column = 0; column < plan[row].size(); ++column) {
      if (plan[row][column] != '#') continue;
      // Rows count downwards but y grows upwards, hence the negative pitch. The first tile of the
      // lowest floor is at (0 - 2.5, 0 - 2), which becomes (-375, 300). The first one above it is
      // at (-150, 225), midway between four tiles of the lowest floor.
      const Vec2 place = (Vec2(column, row) - middle) * Vec2{kTilePitch, -kTilePitch};
      AddNode(floor, "Placeholder", At(kCenter, place)).Add<Tile>();
    }
  }
  return floor.Add<Floor>();
}

Node& AddBar(Node& area) {
  Node& tray = AddImage(area, "Tray", "tray", TopBand(kTrayHeight, kBoardHeight + 24)).GetNode();
  // Shared by the slots and the bar, so that one position means the same spot in both. The bar is
  // added after the slots, to lie in front of them.
  const Place face = At(kCenter, {0, 4});
  Node& slots = AddNode(tray, "Slots", face);
  for (int slot = 0; slot < LevelController::kSlots; ++slot) {
    const Place place = At(kCenter, LevelController::SlotPosition(slot), {138, 146});
    AddImage(slots, "Slot", "round_rect", place).color = {Vec3(kInk), 0.12f};
  }
  return AddNode(tray, "bar", face);
}

Button& AddUndoButton(Node& area) {
  Button& undo = AddButton(area, "undoBtn", "btn_teal", At(kBottom, {0, 96}, {400, 156}));
  AddImage(undo.GetNode(), "Icon", "icon_undo", At(kLeft, {98, 10}, {80, 80}));
  // The left margin of 140 clears the icon, which ends at 98 + 40 = 138.
  AddLabel(undo.GetNode(), "Label", "Undo", kButtonText.Sized(62), Fill({140, 10, 46, 30}));
  AddClickSound(undo);
  return undo;
}

}  // namespace

void BuildTileBar() {
  Node& area = BuildModeFrame({"Tile Bar", "Collect three of a kind in the bar", kAreaSize});
  Node& board = AddImage(area, "Board", "panel", TopBand(kBoardHeight)).GetNode();
  Node& heap = AddNode(board, "LevelController", At(kCenter, {0, 4}));
  std::vector<Ref<Floor>> floors;
  floors.reserve(std::size(kFloorPlans));
  for (int i = 0; i < std::ssize(kFloorPlans); ++i) floors.emplace_back(AddFloor(heap, i));

  auto& level = heap.Add<LevelController>();
  level.floors = std::move(floors);
  level.bar = AddBar(area);
  level.undoBtn = AddUndoButton(area);
  // Both lists are filled in one loop because a kind is its index in each. The amounts total 54,
  // as do the places on the floors: 30 + 16 + 8. Change a plan and the amounts together.
  for (int kind = 0; kind < std::ssize(kTileSprites); ++kind) {
    level.TypeOfLevel.push_back(MakeTileTemplate(kind));
    level.TileAmount.push_back(kTileAmounts[kind]);
  }
}

}  // namespace kestrum
