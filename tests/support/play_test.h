#pragma once

#include "drive/node_tree.h"
#include "drive/puzzle_player.h"
#include "engine/ui/text.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/player_contain.h"
#include "support/game_test.h"

namespace kestrum {

// The real game, launched into the play scene.
class PlayTest : public GameTest {
 protected:
  LevelData& LaunchLevel(int number) {
    UseProfile::SetLevelEggChest(number);
    Launch();
    return AwaitLevel(*this);
  }

  static PlayerContain& Contain() { return *GamePlayController::Instance()->playerContain; }
  static GameScene& Hud() { return *GamePlayController::Instance()->gameScene; }
  static HScrollController& Tray() { return *Contain().hScrollController; }
  static bool HandShows() { return IsShown("img"); }
  static bool Reads(std::string_view wanted) {
    return std::ranges::any_of(ActiveNodes(), [&](const Node* node) {
      const auto* label = node->Get<Text>();
      return label && label->text == wanted;
    });
  }

  // Lets everything come to rest. Then every piece must stand where the grid would put it, at its
  // own size, in a row that is just long enough and free to scroll.
  void ExpectSoundTray() {
    Step(1.5);
    const GridLayout& grid = *Tray().gridLayoutGroup;
    const Node& row = *Tray().parentElement;
    const auto& pieces = CurrentLevel().pieces;
    ASSERT_EQ(row.Children().size(), pieces.size());
    for (int i = 0; i < std::ssize(pieces); ++i) {
      SCOPED_TRACE(i);
      const Pieces& piece = *pieces[i];
      const Vec2 slot{grid.padding.left + grid.cellSize.x * (static_cast<float>(i) + 0.5f), 0};
      ASSERT_EQ(&row.Children()[i], &piece.GetNode());
      ASSERT_EQ(piece.firstIndex, i);
      ASSERT_LT(glm::distance(piece.firstPos, slot), 0.01f);
      ASSERT_LT(glm::distance(Vec2(piece.GetNode().LocalPosition()), slot), 0.01f);
      ASSERT_EQ(piece.thumnail->GetNode().Size(), piece.startSize);
    }
    EXPECT_EQ(row.Size().x, grid.PreferredSize().x);
    EXPECT_FALSE(grid.IsEnabled());
    EXPECT_TRUE(Tray().scroll->IsEnabled());
    EXPECT_FALSE(IsShown("blockRaycast"));
  }
};

}  // namespace kestrum
