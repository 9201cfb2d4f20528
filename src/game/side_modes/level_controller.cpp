/*
 * Deals shuffled tiles onto stacked floors and runs the bar that collects them. Creation expands
 * the kinds and amounts into one list, shuffles it and puts its tiles where the placeholders lie;
 * starting slides the floors in and, after a wait, works out which tiles are free. A tap comes in
 * through PutTileToBar, which fills a slot, starts the move and looks for a match. Moves call
 * CheckClicked as they run, and this is how a take or an Undo changes which tiles are blocked. In
 * tilesInBar, a null entry is a free slot.
 */
#include "game/side_modes/level_controller.h"

#include <algorithm>
#include <optional>

#include "engine/time/time.h"
#include "game/framework/wexl.h"
#include "game/presentation/scale_transision.h"

namespace kestrum {
namespace {

constexpr float kSlotPitch = 150;
// A tile covers those whose centres are no further than this from its own, along both axes.
constexpr float kCoverReach = 75;
constexpr int kTilesInMatch = 3;

constexpr float kFirstTestDelay = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kUndoSeconds = 1;
constexpr float kMatchDelay = 0.3f;

// Gathers the placeholders and leaves replacing them to InitTiles, so freshly dealt tiles are not
// taken for placeholders. Inactive branches are skipped.
void CollectPlaceholders(Node& node, std::vector<Node*>& placeholders) {
  if (node.Get<Tile>()) placeholders.push_back(&node);
  for (Node& child : node.Children()) {
    if (child.ActiveSelf()) CollectPlaceholders(child, placeholders);
  }
}

// Compares positions local to two floors, which therefore have to share an origin. A tile 75 away
// on both axes still covers the lower one; 76 on either axis leaves it free.
bool Covers(const Tile& upper, const Tile& lower) {
  const Vec2 apart = glm::abs(Vec2(upper.GetNode().LocalPosition()) - Vec2{lower.x, lower.y});
  return upper.isActive && apart.x <= kCoverReach && apart.y <= kCoverReach;
}

// The frame in which it starts counts as time spent.
Routine SpendFrames(float seconds) {
  for (float spent = 0; spent < seconds;) {
    spent += Time::Delta();
    co_await NextFrame{};
  }
}

}  // namespace

// Slot 3 is the middle, at x 0; slot 0 lies at -450 and slot 6 at 450.
Vec3 LevelController::SlotPosition(int slot) {
  constexpr int kMiddle = kSlots / 2;
  return {kSlotPitch * static_cast<float>(slot - kMiddle), 0, 0};
}

void LevelController::Created() {
  for (size_t kind = 0; kind < TypeOfLevel.size(); ++kind) {
    for (int i = 0; i < TileAmount.at(kind); ++i) TilesOfLevel.push_back(TypeOfLevel[kind]);
  }
  ShufferTiles();
  InitTiles();
}

void LevelController::Started() {
  FloorTransition();
  undoBtn->onClick.Connect(this, &LevelController::Undo);
}

void LevelController::ShufferTiles() { Wexl::Shuffle(TilesOfLevel); }

void LevelController::InitTiles() {
  size_t places = 0;
  for (const Ref<Floor> floor : floors) {
    std::vector<Node*> placeholders;
    CollectPlaceholders(floor->GetNode(), placeholders);
    for (Node* placeholder : placeholders) {
      if (places < TilesOfLevel.size()) {
        Node& tile = Instantiate(TilesOfLevel[places], &floor->GetNode());
        tile.SetLocalPosition(placeholder->LocalPosition());
      }
      placeholder->Destroy();
      ++places;
    }
  }
  if (places > TilesOfLevel.size()) {
    Log::Error("{} has {} placeholders for {} tiles; raise TileAmount or remove placeholders",
               GetNode().Path(), places, TilesOfLevel.size());
  }
}

void LevelController::FloorTransition() {
  for (size_t i = 0; i < floors.size(); ++i) {
    if (i % 2 == 0) {
      StartRoutine(floors[i]->MoveLeft(1));
    } else {
      StartRoutine(floors[i]->MoveRight(1));
    }
  }
  // The wait outlasts the slides, which take 0.2 seconds, so the floors are at rest when covering
  // is first judged.
  StartRoutine(WaitSomeThing(kFirstTestDelay));
}

Routine LevelController::WaitSomeThing(float duration) {
  for (float remaining = duration; remaining > 0;) {
    remaining -= Time::Delta();
    co_await NextFrame{};
  }
  CheckClicked();
}

void LevelController::CheckClicked() {
  // Unblocks everything first, so the pass below has only to block; the top floor has nothing
  // above it and stays free.
  for (const Ref<Floor> floor : floors) floor->SetTiles();
  for (size_t i = 0; i + 1 < floors.size(); ++i) {
    for (const Ref<Tile> lower : floors[i]->tiles) {
      const auto coversIt = [lower](Ref<Tile> upper) { return Covers(*upper, *lower); };
      if (std::ranges::any_of(floors[i + 1]->tiles, coversIt)) lower->SetClickAble(false);
    }
  }
}

void LevelController::PutTileToBar(Node& tile) {
  const auto slot = std::ranges::find_if(tilesInBar, [](Ref<Tile> held) { return !held; });
  if (slot != tilesInBar.end()) {
    Tile& taken = Require<Tile>(tile);
    // Read before the parent changes, because Undo needs the place relative to the floor.
    UndoPos = tile.LocalPosition();
    oldParent = tile.Parent();
    undoIndex = static_cast<int>(slot - tilesInBar.begin());
    *slot = lastTaken = taken;
    taken.isActive = false;
    tile.SetParent(*bar, Keep::World);
    StartMove(kMoveSeconds, taken, SlotPosition(undoIndex));
    if (std::ranges::count(TypeInBar, taken.tileType) == 0) TypeInBar.push_back(taken.tileType);
  }

  if (CheckMatchTile()) {
    countWinVoice = countWinVoice % 2 + 1;
  } else {
    countVoice = countVoice % 4 + 1;
  }
}

void LevelController::StartMove(float duration, Tile& tile, Vec3 target) {
  // Two routines writing one tile's position would fight, so the earlier one ends first.
  tile.move.Stop();
  tile.move = StartRoutine(MoveTileToBar(duration, tile.GetNode(), target));
}

Routine LevelController::MoveTileToBar(float duration, Ref<Node> tile, Vec3 target) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    tile->SetLocalPosition((tile->LocalPosition() + target) / 2.0f);
    co_await NextFrame{};
    tile->SetLocalPosition(target);
    CheckClicked();
  }
}

bool LevelController::CheckMatchTile() {
  // A kind's counter is at its place in TypeInBar, which holds every kind in the bar.
  std::vector<int> counts(std::max(TileAmount.size(), TypeInBar.size()));
  std::optional<int> found;
  for (const Ref<Tile> held : tilesInBar) {
    if (!held) continue;
    const auto place = std::ranges::find(TypeInBar, held->tileType) - TypeInBar.begin();
    // If types 4, 2, 4, 4 entered an empty bar in that order, TypeInBar is {4, 2} and the first
    // counter reaches 3 at the fourth tile.
    if (++counts[place] == kTilesInMatch) {
      found = held->tileType;
      break;
    }
  }
  if (!found) return false;

  std::vector<Ref<Node>> matched;
  for (Ref<Tile>& slot : tilesInBar) {
    if (matched.size() == kTilesInMatch) break;
    // Emptying the slots now, ahead of the delay, frees them for new tiles and keeps these three
    // out of the next match check.
    if (slot && slot->tileType == *found)
      matched.emplace_back(std::exchange(slot, nullptr)->GetNode());
  }
  StartRoutine(DisableTileInBar(kMatchDelay, std::move(matched)));
  return true;
}

Routine LevelController::DisableTileInBar(float duration, std::vector<Ref<Node>> objs) {
  co_await SpendFrames(duration);
  for (const Ref<Node> tile : objs) Require<ScaleTransision>(*tile).Disable();
  CloseUpBar();
}

void LevelController::CloseUpBar() {
  int slot = 0;
  // Held tiles keep their order: those in slots 0, 3 and 5 move to 0, 1 and 2.
  for (const Ref<Tile> tile : std::exchange(tilesInBar, {})) {
    if (!tile) continue;
    tilesInBar[slot] = tile;
    StartMove(kMoveSeconds, *tile, SlotPosition(slot++));
  }
}

void LevelController::Undo() {
  // Closing up may have moved another tile into the slot, and UndoPos is not that one's place.
  Ref<Tile>& slot = tilesInBar[undoIndex];
  // A null slot covers a take that was already undone or has gone in a match.
  if (!slot || slot != lastTaken) return;
  Tile& tile = *std::exchange(slot, nullptr);
  tile.GetNode().SetParent(*oldParent, Keep::World);
  StartMove(kUndoSeconds, tile, UndoPos);
  tile.isActive = true;
}

}  // namespace kestrum
