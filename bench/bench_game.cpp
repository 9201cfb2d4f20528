/*
 * Launches the game on a virtual host, steps it into a level and feeds it pointer events. Drawing
 * is a separate call that paints the stage into a real window, so a measure can time the game's
 * own work with or without the renderer.
 */
#include "bench_game.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "drive/puzzle_player.h"
#include "engine/time/time.h"
#include "engine/ui/stage.h"
#include "game/profile/use_profile.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"

namespace kestrum {

std::filesystem::path DataAtLevel(int level) {
  std::filesystem::path folder = "data";
  // Starts from an empty folder, so that nothing of an earlier run mixes with the level set below.
  std::filesystem::remove_all(folder);
  VirtualHost host;
  const Application application(host, {folder});
  UseProfile::SetLevelEggChest(level);
  return folder;
}

BenchGame::BenchGame(int level, const std::filesystem::path& levels)
    : game(host, {.dataFolder = DataAtLevel(level), .levelFolder = levels}, transcript) {
  game.Launch({});
  AwaitLevel(*this);
  // Until the ads have loaded.
  Step(5);
}

void BenchGame::BeginDrag() {
  LiftPiece(*this, *CurrentLevel().lsGrass.back()->lsGoals.back()->pieces);
}

void BenchGame::DragOn() {
  const auto angle = static_cast<float>(Time::Real());
  // The pointer circles (540, 300) at a radius of 150, one radian per second: at time 0 it is at
  // (690, 300).
  host.Send({InputEvent::Kind::PointerMove,
             Vec2{540, 300} + 150.0f * Vec2{std::cos(angle), std::sin(angle)}});
  Step();
}

int BenchGame::Draw() {
  const DrawList& picture = Stage::Paint();
  renderer.Draw(picture, {Vec2(0), kDefaultScreen});
  Swap();
  return static_cast<int>(picture.Batches().size());
}

void BenchGame::Swap() {
  SDL_GL_SwapWindow(window.Handle());
  // Waits for the GPU, so that a timed frame includes its drawing and not just the queuing of it.
  glFinish();
}

void BenchGame::ForgetTranscript() {
  transcript.TakeLines();
  transcript.sounds.clear();
  host.impacts.clear();
}

}  // namespace kestrum
