/*
 * Drives three small games by taps: a bar of seven slots that takes tiles from stacked floors and
 * clears three alike, a grid where three taps on one kind clear the tiles, and a combo ladder that
 * runs against time. Open reaches their scenes through the showcase menu, while the finer blocking
 * rules are tested on heaps built by hand from placeholders. Tiles can be taken about half a
 * second after their floors appear, so several checks depend on the exact time stepped.
 */
#include "layouts/side_modes/side_modes.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/node_tree.h"
#include "engine/scene/scenes.h"
#include "engine/ui/stage.h"
#include "game/framework/scene_name.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/combo_system.h"
#include "game/side_modes/ad_mode.h"
#include "game/side_modes/ad_tile.h"
#include "game/side_modes/level_controller.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SideModeTest : public GameTest {
 protected:
  void Open(const std::string& entry, const char* scene) {
    line.settings.showcase = true;
    UseProfile::SetCurrentLevel(2);
    Launch();
    AwaitScene(SceneName::HOME_SCENE);
    Tap("Showcase");
    // The log is emptied before the scene is entered rather than after, so that what the scene
    // writes while it starts can still be read.
    Forget();
    Tap("Open" + entry);
    AwaitScene(scene);
    Step(0.1);
  }
};

class TileBarScenario : public SideModeTest {
 protected:
  void SetUp() override {
    Open("TileBar", kTileBarScene);
    level = Shown<LevelController>("LevelController");
  }

  // Finds a tile by its exact place among the floor's own children, 0 being the lowest floor. A
  // taken tile belongs to the bar and is found here again once undo has put it back.
  Tile& TileAt(int floor, Vec2 place) {
    for (const Node& child : level->floors[floor]->GetNode().Children()) {
      if (Vec2(child.LocalPosition()) == place) return Require<Tile>(child);
    }
    throw std::runtime_error("no tile lies there");
  }

  // Takes tiles of the top floor, which are never blocked, having made them of these kinds.
  std::vector<Tile*> Take(std::initializer_list<int> kinds) {
    std::vector<Tile*> taken;
    for (const int kind : kinds) {
      // A taken tile leaves the floor, so the front child is then a new one; a tile that a full
      // bar refuses stays in front. The kind is set before the tap because matching goes by
      // tileType.
      Tile& tile = Require<Tile>(level->floors.back()->GetNode().Children().front());
      tile.tileType = kind;
      Tap(tile.GetNode());
      taken.push_back(&tile);
    }
    return taken;
  }

  // The kinds that stand in the bar, from the left. Each must be exactly in the next slot.
  std::vector<int> Bar() {
    // The map sorts by x and so gives the order from the left. Matched tiles are switched off and
    // passed over.
    std::map<float, int> byPlace;
    for (const Node& tile : level->bar->Children()) {
      if (tile.IsActive()) byPlace[tile.LocalPosition().x] = Require<Tile>(tile).tileType;
    }
    std::vector<int> kinds;
    for (const auto& [x, kind] : byPlace) {
      // Slots are 150 apart from -450 on, so the seventh is at 450. The comparison is exact: a
      // tile still moving fails it.
      EXPECT_EQ(x, 150.0 * kinds.size() - 450);
      kinds.push_back(kind);
    }
    return kinds;
  }

  Ref<LevelController> level;
};

TEST_F(TileBarScenario, FloorsSlideInWithWholeTriplesToTakeAfterHalfASecond) {
  Scenes::Load(kTileBarScene);
  Step(0.1);
  level = Shown<LevelController>("LevelController");
  // Half-way in, the floors come from alternate sides; a frame's travel is 60 units.
  const auto floorX = [this](int floor) {
    return level->floors[floor]->GetNode().LocalPosition().x;
  };
  EXPECT_NEAR(floorX(0), 360, 61);
  EXPECT_NEAR(floorX(1), -360, 61);
  EXPECT_NEAR(floorX(2), 360, 61);
  Step(0.2);
  for (int floor = 0; floor < 3; ++floor) EXPECT_EQ(floorX(floor), 0);
  Take({0});
  EXPECT_THAT(Bar(), IsEmpty());
  Step(0.3);

  std::map<std::string, int> tiles;
  for (const Node* node : ActiveNodes()) {
    // Counted by sprite, since Take has written over the tileType of a tile above.
    if (node->Get<Tile>()) ++tiles[DescribeNode(*node).at("sprite")];
  }
  EXPECT_EQ(tiles.size(), 7);
  for (const auto& [sprite, count] : tiles) EXPECT_EQ(count % 3, 0) << sprite;

  Tap("btnHome");
  AwaitScene(SceneName::HOME_SCENE);
}

TEST_F(TileBarScenario, ATileIsBlockedWhileTheFloorAboveCoversIt) {
  // The tile at (75, 150) on the floor above lies 75 to the left and 75 below, over the lower left
  // part of this one. The tap at three quarters of both sides hits this tile itself, so it is the
  // blocking that refuses it.
  Tile& lower = TileAt(1, {150, 225});
  const Vec2 freeCorner = Stage::ScreenRect(lower.GetNode()).At({0.75f, 0.75f});
  Tap(freeCorner);
  EXPECT_THAT(Bar(), IsEmpty());
  EXPECT_TRUE(lower.shadow->IsActive());

  Tap(TileAt(2, {75, 150}).GetNode());
  Step();
  EXPECT_FALSE(lower.shadow->IsActive());
  Tap("undoBtn");
  Step();
  EXPECT_TRUE(lower.shadow->IsActive());

  Tap(TileAt(2, {75, 150}).GetNode());
  Tap(freeCorner);
  EXPECT_EQ(lower.GetNode().Parent(), level->bar.Get());
}

TEST_F(TileBarScenario, ThreeOfAKindVanishAndTheRestCloseUp) {
  // The seventh tile fills the bar and is also the third 0. The seven still stand after 0.25
  // seconds; by 0.6 the match is gone and the gaps are closed.
  const auto taken = Take({0, 1, 2, 0, 3, 1, 0});
  Step(0.25);
  EXPECT_THAT(Bar(), ElementsAre(0, 1, 2, 0, 3, 1, 0));
  Step(0.35);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3, 1));
  // The tile taken last has vanished with its match, so undo brings nothing back, and a tap on a
  // tile already in the bar changes nothing either.
  Tap("undoBtn");
  Tap(taken[1]->GetNode());
  Step(0.1);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3, 1));
}

TEST_F(TileBarScenario, AFullBarTakesNothingUntilUndoFreesOneSlot) {
  // The eighth tile finds no slot and stays on its floor. It is the third 0: once undo has sent
  // the 3 back, it takes that slot and completes the match, leaving 1, 1, 2, 2. The second undo,
  // pressed right after the first, takes out no further tile.
  const auto taken = Take({0, 0, 1, 1, 2, 2, 3, 0});
  Step(1);
  EXPECT_THAT(Bar(), ElementsAre(0, 0, 1, 1, 2, 2, 3));

  Tap("undoBtn");
  Tap("undoBtn");
  EXPECT_THAT(Bar(), ElementsAre(0, 0, 1, 1, 2, 2));
  EXPECT_EQ(&TileAt(2, {taken[6]->x, taken[6]->y}), taken[6]);

  Tap(taken[7]->GetNode());
  Step(1);
  EXPECT_THAT(Bar(), ElementsAre(1, 1, 2, 2));
}

TEST_F(TileBarScenario, ATileTakenAgainJustAfterUndoStaysInItsSlot) {
  Node& tile = Take({4})[0]->GetNode();
  Tap("undoBtn");
  Step(0.1);
  // So soon after undo the tile may still be on its way back; that movement must not pull it out
  // of its slot later.
  Tap(tile);
  Step(1.5);
  EXPECT_THAT(Bar(), ElementsAre(4));
}

TEST_F(TileBarScenario, UndoLeavesATileThatHasOnlyMovedUpIntoTheLastSlotUsed) {
  // The last tile takes slot 0, which the first match has just emptied, and matches too.
  Take({0, 1, 1, 2, 0, 0, 1});
  Step(1);
  // The 2, taken fourth, has closed up into slot 0, where the last taken tile went. Undo must not
  // mistake it for that tile.
  Tap("undoBtn");
  EXPECT_THAT(Bar(), ElementsAre(2));
}

TEST_F(SideModeTest, PlaceholdersBeyondTheTilesAreAnErrorAndStayEmpty) {
  Node& floor = Instantiate(MakeTemplate("Heap", [](Node& root) {
                  Node& only = root.AddChild("Floor1");
                  for (int i = 0; i < 4; ++i) only.AddChild("Placeholder").Add<Tile>();
                  auto& level = root.Add<LevelController>();
                  level.floors = {only.Add<Floor>()};
                  level.undoBtn = root.Add<Button>();
                  level.TypeOfLevel = {MakeTemplate("Tile", [](Node& tile) { tile.Add<Tile>(); })};
                  level.TileAmount = {3};
                })).Children()[0];
  Step(0.6);
  EXPECT_EQ(Require<Floor>(floor).GetTilesCount(), 3);
  EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("4 placeholders for 3 tiles")));
}

// One tile a floor, at these places from the lowest floor up.
Node& InstantiateHeap(const std::vector<Vec2>& places) {
  // Children and floors are added in the same order, so an index means the same floor in both;
  // IsClickable relies on it. There are as many tiles as places, so no placeholder should stay
  // empty.
  return Instantiate(MakeTemplate("Heap", [places](Node& root) {
    auto& level = root.Add<LevelController>();
    for (const Vec2 place : places) {
      Node& floor = root.AddChild(fmt::format("Floor{}", level.floors.size() + 1));
      floor.AddChild("Placeholder").Add<Tile>().GetNode().SetLocalPosition({place, 0});
      level.floors.emplace_back(floor.Add<Floor>());
    }
    level.undoBtn = root.Add<Button>();
    level.TypeOfLevel = {MakeTemplate("Tile", [](Node& tile) { tile.Add<Tile>(); })};
    level.TileAmount = {static_cast<int>(places.size())};
  }));
}

bool IsClickable(const Node& heap, int floor) {
  return heap.Children()[floor].GetInActiveChildren<Tile>()->isClickable;
}

TEST_F(SideModeTest, OnlyTheFloorDirectlyAboveBlocks) {
  // The top tile lies right over the bottom one, and the middle one beside them.
  const Node& heap = InstantiateHeap({{0, 0}, {300, 0}, {0, 0}});
  Step(0.6);
  for (int floor = 0; floor < 3; ++floor) EXPECT_TRUE(IsClickable(heap, floor)) << floor;
}

TEST_F(SideModeTest, ATileAboveBlocksUpTo75UnitsAwayAlongBothAxes) {
  // At 75 on both axes the lower tile is still covered; 75.01 along one axis is enough to free it,
  // even with 0 along the other.
  const std::pair<Vec2, bool> cases[] = {
      {{75, 75}, true}, {{-75, -75}, true}, {{75.01f, 0}, false}, {{0, -75.01f}, false}};
  std::vector<const Node*> heaps;
  for (const auto& [above, blocked] : cases) heaps.push_back(&InstantiateHeap({{0, 0}, above}));
  Step(0.45);
  // Nothing lies above this tile, so at 0.45 seconds it is time alone that keeps it from being
  // taken.
  EXPECT_FALSE(IsClickable(*heaps[0], 1));
  Step(0.1);
  for (size_t i = 0; i < heaps.size(); ++i) {
    const auto& [above, blocked] = cases[i];
    EXPECT_EQ(IsClickable(*heaps[i], 0), !blocked) << above.x << ", " << above.y;
    EXPECT_TRUE(IsClickable(*heaps[i], 1));
  }
}

class TapThreeScenario : public SideModeTest {
 protected:
  void SetUp() override {
    Open("TapThree", kTapThreeScene);
    std::map<int, std::vector<Node*>> byKind;
    for (Node& tile : Shown("AdMode").Children())
      byKind[Require<AdTile>(tile).type].push_back(&tile);
    // The largest group becomes alike, and its kind is then erased so that other is sure to be of
    // a different one. This needs at least two kinds on the board.
    for (const auto& [kind, tiles] : byKind) {
      if (tiles.size() > alike.size()) alike = tiles;
    }
    byKind.erase(Require<AdTile>(*alike[0]).type);
    other = byKind.begin()->second[0];
    Forget();
  }

  // Of the commonest kind: six at least.
  std::vector<Node*> alike;
  Node* other = nullptr;
};

TEST_F(TapThreeScenario, ThreeTapsOnOneKindClearThoseTilesForGood) {
  Tap(*alike[0]);
  Tap(*alike[1]);
  EXPECT_TRUE(alike[0]->Find("boder")->IsActive() && alike[1]->Find("boder")->IsActive());
  Down(CenterOf(*alike[2]));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(alike[i]->IsActive(), i == 3);
  Up();
  Tap(*alike[0]);
  // Tap n writes n lines, counting from 1, so three taps give 1 + 2 + 3 = 6. The tap on the
  // cleared tile adds none.
  EXPECT_THAT(Logged(),
              ElementsAre("count 1", "count 1", "count 2", "count 1", "count 2", "count 3"));

  for (int i = 0; i < 3; ++i) Tap(*other);
  EXPECT_FALSE(other->IsActive());
}

TEST_F(TapThreeScenario, AnotherKindClearsTheSelectionAndBeginsNone) {
  // The third tap is of another kind: it drops the two selected tiles and is not selected itself,
  // so the next tap starts again from one.
  for (const Node* tile : {alike[0], alike[1], other}) Tap(*tile);
  EXPECT_FALSE(IsShown("boder"));
  Tap(*alike[2]);
  EXPECT_THAT(AdMode::instance->SelectedTiles, ElementsAre(Ref<Node>(alike[2])));
}

TEST_F(TapThreeScenario, TheGridLiesOnItsBoardOnAnyScreenAndBehindTheMenu) {
  for (const float height : {1440.0f, 2400.0f}) {
    host.screen.y = height;
    Scenes::Load(kTapThreeScene);
    Step(0.1);
    const Rect board = Stage::ScreenRect(Shown("Board"));
    for (const Node& tile : Shown("AdMode").Children()) {
      EXPECT_EQ(board.Union(Stage::ScreenRect(tile)), board);
      EXPECT_THAT(DescribeNode(tile).value("sprite", ""), testing::StartsWith("tile_"));
    }
  }
  Tap("Showcase");
  Tap(*AdMode::instance->adTiles[0][0]);
  EXPECT_THAT(AdMode::instance->SelectedTiles, IsEmpty());
}

TEST_F(SideModeTest, TheGridLogsEachKindAsItDealsByColumns) {
  Open("TapThree", kTapThreeScene);
  std::vector<std::string> logged;
  for (const std::string& line : Logged(LogLevel::Info)) {
    if (!line.empty() && std::ranges::all_of(line, ::isdigit)) logged.push_back(line);
  }
  std::vector<std::string> dealt;
  for (int column = 0; column < AdMode::kSide; ++column) {
    for (int row = 0; row < AdMode::kSide; ++row) {
      const Node& tile = *AdMode::instance->adTiles[column][row];
      EXPECT_LT(Require<AdTile>(tile).type, AdMode::kKinds);
      dealt.push_back(std::to_string(Require<AdTile>(tile).type));
    }
  }
  EXPECT_EQ(logged, dealt);

  const Node& last = *AdMode::instance->adTiles[5][0];
  // Starting at (-5, 7), a column lies 1.75 further right and a row 1.75 further down. Five steps
  // make 8.75, which leads to x 3.75 for column 5 and to y -1.75 for row 5.
  EXPECT_EQ(last.Position(), Vec3(3.75f, 7, 0));
  EXPECT_EQ(last.Scale(), Vec3(0.8f));
  EXPECT_EQ(AdMode::instance->adTiles[0][5]->Position(), Vec3(-5, -1.75f, 0));
}

using ComboScenario = SideModeTest;

TEST_F(ComboScenario, HitsClimbTheLadderUntilTheBarRunsOut) {
  Open("ComboSystem", kComboScene);
  auto& combo = Shown<ComboSystem>("ComboSystem");
  // Replaces the ladder by one with known numbers, whose rungs last one second. The first rung
  // shows no text, and a further hit on the top rung stays there.
  combo.comboData = {{TypeCombo::x1, 1, 1}, {TypeCombo::x2, 20, 1}, {TypeCombo::x3, 30, 1}};
  for (const char* text : {"", "Combo x20", "Combo x30", "Combo x30"}) {
    Tap("btnHit");
    EXPECT_EQ(combo.progess->fillAmount, 1);
    Step(0.9);
    EXPECT_EQ(TextOf("tvCombo"), text);
  }
  // 0.9 and 0.2 make 1.1 seconds since the last hit, past the end of the bar, so the next hit
  // starts at the bottom rung.
  Step(0.2);
  EXPECT_EQ(TextOf("tvCombo"), "");
  EXPECT_FALSE(combo.CurrentCombo());
  Tap("btnHit");
  EXPECT_EQ(combo.CurrentCombo().value().typeCombo, TypeCombo::x1);
}

TEST_F(ComboScenario, TheTextReturnsToItsSizeHoweverFastTheHitsCome) {
  Open("ComboSystem", kComboScene);
  for (const double pause : {0.1, 0.1, 0.3, 0.2, 0.25}) {
    Tap("btnHit");
    Step(pause);
  }
  // 0.25 seconds after the last hit the text is at 1.3, and 0.3 seconds later it is exactly 1
  // again. Growth from hits that cut into one another must not add up.
  EXPECT_NEAR(Shown("tvCombo").Scale().x, 1.3, 0.01);
  Step(0.3);
  EXPECT_EQ(Shown("tvCombo").Scale().x, 1);
}

}  // namespace
}  // namespace kestrum
