#include "support/random_player.h"

#include <array>

#include "drive/node_tree.h"
#include "drive/puzzle_player.h"
#include "engine/ui/control.h"
#include "engine/ui/stage.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/player_contain.h"
#include "game/scenes/button_level.h"

namespace kestrum {
namespace {

constexpr std::array kKeys{Key::Space, Key::V, Key::Escape, Key::Enter, Key::Backspace};
constexpr Vec2 kLiftPull{0, 30};
// The picture lies above the tray, which takes the bottom of the screen.
constexpr float kPictureBottom = 0.3f;

LevelData* PlayedLevel() {
  const auto play = GamePlayController::Instance();
  if (!play || !play->playerContain) return nullptr;
  const Ref<LevelData> level = play->playerContain->levelData;
  return level ? &*level : nullptr;
}

}  // namespace

void RandomPlayer::Act() {
  // Weights, in the order of the cases below.
  static constexpr std::array kWeights{25, 8, 8, 25, 6, 3, 2, 6, 10, 10, 2};
  std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
  switch (pick(random)) {
    case 0: return TapAnyButton();
    case 1: return TapAnywhere();
    case 2: return DragTray();
    case 3:
      // A few in a row, as someone at play would, so that levels get finished.
      for (int i = std::uniform_int_distribution(1, 8)(random); i > 0; --i) DragPiece();
      return;
    case 4: return PressAnyKey();
    case 5: return ToggleOnline();
    case 6: return player.LoseFocus();
    case 7: return OpenDeveloperEntry();
    case 8: return Wait();
    case 9: return ChooseLevel();
    default: return GoAway();
  }
}

bool RandomPlayer::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random);
}

float RandomPlayer::Between(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random);
}

Vec2 RandomPlayer::AnyPoint() {
  const Vec2 screen = host.ScreenSize();
  return {Between(0, screen.x), Between(0, screen.y)};
}

void RandomPlayer::TapAnyButton() {
  // Those in front, for the most part: a tap on one hidden by a popup would reach the popup.
  const bool inFront = Chance(0.9);
  std::vector<Vec2> centers;
  for (const Node* node : ActiveNodes()) {
    const auto* control = node->Get<Control>();
    if (!control || !control->IsInteractable()) continue;
    const Vec2 center = Player::CenterOf(*node);
    const Node* hit = inFront ? Stage::HitTest(center) : nullptr;
    if (!inFront || (hit && hit->GetInParents<Control>() == control)) centers.push_back(center);
  }
  if (centers.empty()) return TapAnywhere();
  player.Tap(centers[std::uniform_int_distribution<size_t>(0, centers.size() - 1)(random)]);
}

void RandomPlayer::TapAnywhere() { player.Tap(AnyPoint()); }

void RandomPlayer::DragTray() {
  LevelData* level = PlayedLevel();
  const auto play = GamePlayController::Instance();
  if (!level || !play->playerContain->hScrollController) {
    const Vec2 from = AnyPoint();
    return player.Drag(from, AnyPoint());
  }
  const Rect tray = Stage::ScreenRect(play->playerContain->hScrollController->GetNode());
  const Vec2 from{Between(tray.min.x, tray.max.x), tray.Center().y};
  player.Drag(from, from + Vec2{Between(-900, 900), Between(-40, 40)});
}

void RandomPlayer::DragPiece() {
  LevelData* level = PlayedLevel();
  if (!level || level->pieces.empty()) return DragTray();
  // Mostly the piece that fits, carried to its goal.
  const Ref<Grass> layer = level->currentGrass;
  const Ref<Goals> open = layer ? layer->GetGoals() : nullptr;
  const bool aimed = open && Chance(0.7);
  const Ref<Pieces> chosen = aimed ? open->pieces
                                   : level->pieces[std::uniform_int_distribution<size_t>(
                                         0, level->pieces.size() - 1)(random)];
  if (!chosen) return DragTray();
  const Pieces& piece = *chosen;
  const Vec2 from = Player::CenterOf(piece.GetNode());
  if (aimed && !piece.IsPieceVisible() && piece.controller) {
    // Scrolls towards it, as ScrollTo would, but a single drag at a time.
    const Rect tray = Stage::ScreenRect(piece.controller->GetNode());
    const float pull = std::clamp(tray.Center().x - from.x, -tray.Width() / 2, tray.Width() / 2);
    const Vec2 middle = tray.Center();
    return player.Drag(middle - Vec2{pull / 2, 0}, middle + Vec2{pull / 2, 0});
  }
  const Vec2 screen = host.ScreenSize();
  const Vec2 to = aimed && piece.goals
                      ? PointerFor(piece)
                      : Vec2{Between(0, screen.x), Between(screen.y * kPictureBottom, screen.y)};
  // What the piece was is not looked at again: it may be gone after the first frame.
  player.Down(from);
  player.MoveTo(from + kLiftPull);
  player.MoveTo(to, std::uniform_int_distribution(1, 12)(random));
  // Long enough, mostly, for a piece on its goal to snap.
  player.Step(Between(aimed ? 0.3f : 0, 0.8f));
  player.Up();
}

void RandomPlayer::ChooseLevel() {
  std::vector<Vec2> open;
  for (const Node* node : ActiveNodes()) {
    const auto* level = node->Get<ButtonLevel>();
    if (level && level->wasComplete && level->btnClick) {
      open.push_back(Player::CenterOf(level->btnClick->GetNode()));
    }
  }
  if (open.empty()) return TapAnyButton();
  player.Tap(open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random)]);
}

void RandomPlayer::PressAnyKey() {
  player.Press(kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(random)]);
}

void RandomPlayer::ToggleOnline() {
  host.online = !host.online;
  player.Step();
}

void RandomPlayer::OpenDeveloperEntry() {
  const Node* tab = FindActiveNode("Showcase");
  if (!tab) return TapAnyButton();
  player.Tap(*tab);
  player.Step(0.6);
  std::vector<Vec2> entries;
  for (const Node* node : ActiveNodes()) {
    if (node->Name().starts_with("Open") && node->Get<Control>()) {
      entries.push_back(Player::CenterOf(*node));
    }
  }
  if (entries.empty()) return;
  player.Tap(entries[std::uniform_int_distribution<size_t>(0, entries.size() - 1)(random)]);
}

void RandomPlayer::GoAway() {
  host.paused = true;
  player.Step(Between(0, 2));
  host.paused = false;
  player.Step();
}

void RandomPlayer::Wait() {
  // Mostly a moment, sometimes long enough for timers, refills and ads to come round.
  player.Step(Chance(0.97) ? Between(0, 1.5f) : Between(5, 30));
}

}  // namespace kestrum
