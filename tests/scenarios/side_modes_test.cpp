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
      Tile& tile = Require<Tile>(level->floors.back()->GetNode().Children().front());
      tile.tileType = kind;
      Tap(tile.GetNode());
      taken.push_back(&tile);
    }
    return taken;
  }

  // The kinds that stand in the bar, from the left. Each must be exactly in the next slot.
  std::vector<int> Bar() {
    std::map<float, int> byPlace;
    for (const Node& tile : level->bar->Children()) {
      if (tile.IsActive()) byPlace[tile.LocalPosition().x] = Require<Tile>(tile).tileType;
    }
    std::vector<int> kinds;
    for (const auto& [x, kind] : byPlace) {
      EXPECT_EQ(x, 150.0 * kinds.size() - 450);
      kinds.push_back(kind);
    }
    return kinds;
  }

  Ref<LevelController> level;
};

TEST_F(TileBarScenario, DealsWholeTriplesThatCanBeTakenAfterHalfASecond) {
  Scenes::Load(kTileBarScene);
  Step(0.3);
  level = Shown<LevelController>("LevelController");
  Take({0});
  EXPECT_THAT(Bar(), IsEmpty());
  Step(0.3);

  std::map<std::string, int> tiles;
  for (const Node* node : ActiveNodes()) {
    if (node->Get<Tile>()) ++tiles[DescribeNode(*node).at("sprite")];
  }
  EXPECT_EQ(tiles.size(), 7);
  for (const auto& [sprite, count] : tiles) EXPECT_EQ(count % 3, 0) << sprite;

  Tap("btnHome");
  AwaitScene(SceneName::HOME_SCENE);
}

TEST_F(TileBarScenario, ATileIsBlockedWhileTheFloorAboveCoversIt) {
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
  const auto taken = Take({0, 1, 2, 0, 3, 1, 0});
  Step(0.25);
  EXPECT_THAT(Bar(), ElementsAre(0, 1, 2, 0, 3, 1, 0));
  Step(0.35);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3, 1));
  Tap("undoBtn");
  Tap(taken[1]->GetNode());
  Step(0.1);
  EXPECT_THAT(Bar(), ElementsAre(1, 2, 3, 1));
}

TEST_F(TileBarScenario, AFullBarTakesNothingUntilUndoFreesOneSlot) {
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
  Tap(tile);
  Step(1.5);
  EXPECT_THAT(Bar(), ElementsAre(4));
}

TEST_F(TileBarScenario, UndoLeavesATileThatHasOnlyMovedUpIntoTheLastSlotUsed) {
  // The last tile takes slot 0, which the first match has just emptied, and matches too.
  Take({0, 1, 1, 2, 0, 0, 1});
  Step(1);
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

TEST_F(SideModeTest, OnlyTheFloorDirectlyAboveBlocks) {
  // The top tile lies right over the bottom one, and the middle one beside them.
  Node& heap = Instantiate(MakeTemplate("Heap", [](Node& root) {
    auto& level = root.Add<LevelController>();
    for (const float x : {0.0f, 300.0f, 0.0f}) {
      Node& floor = root.AddChild(fmt::format("Floor{}", level.floors.size() + 1));
      floor.AddChild("Placeholder").Add<Tile>().GetNode().SetLocalPosition({x, 0, 0});
      level.floors.emplace_back(floor.Add<Floor>());
    }
    level.undoBtn = root.Add<Button>();
    level.TypeOfLevel = {MakeTemplate("Tile", [](Node& tile) { tile.Add<Tile>(); })};
    level.TileAmount = {3};
  }));
  Step(0.6);
  for (const Node& floor : heap.Children()) {
    ASSERT_EQ(Require<Floor>(floor).GetTilesCount(), 1);
    EXPECT_TRUE(Require<Floor>(floor).tiles[0]->isClickable) << floor.Name();
  }
}

class TapThreeScenario : public SideModeTest {
 protected:
  void SetUp() override {
    Open("TapThree", kTapThreeScene);
    std::map<int, std::vector<Node*>> byKind;
    for (Node& tile : Shown("AdMode").Children())
      byKind[Require<AdTile>(tile).type].push_back(&tile);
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
  EXPECT_THAT(Logged(),
              ElementsAre("count 1", "count 1", "count 2", "count 1", "count 2", "count 3"));

  for (int i = 0; i < 3; ++i) Tap(*other);
  EXPECT_FALSE(other->IsActive());
}

TEST_F(TapThreeScenario, AnotherKindClearsTheSelectionAndBeginsNone) {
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

using ComboScenario = SideModeTest;

TEST_F(ComboScenario, HitsClimbTheLadderUntilTheBarRunsOut) {
  Open("ComboSystem", kComboScene);
  auto& combo = Shown<ComboSystem>("ComboSystem");
  combo.comboData = {{TypeCombo::x1, 1, 1}, {TypeCombo::x2, 20, 1}, {TypeCombo::x3, 30, 1}};
  for (const char* text : {"", "Combo x20", "Combo x30", "Combo x30"}) {
    Tap("btnHit");
    EXPECT_EQ(combo.progess->fillAmount, 1);
    Step(0.9);
    EXPECT_EQ(TextOf("tvCombo"), text);
  }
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
  EXPECT_NEAR(Shown("tvCombo").Scale().x, 1.3, 0.01);
  Step(0.3);
  EXPECT_EQ(Shown("tvCombo").Scale().x, 1);
}

}  // namespace
}  // namespace kestrum
