/*
 * Measures what a frame costs: against the bare floor scene when it is drawn, and by its
 * allocations, speed and growth with the number of pieces when it is not. The measures play a
 * BenchGame and hand medians, ratios or counts to the report together with a limit. Where an
 * undrawn frame should include the making of the picture, it calls Stage::Paint but leaves out the
 * renderer and the swap.
 */
#include <fmt/format.h>

#include <fstream>

#include "allocations.h"
#include "bench_game.h"
#include "drive/puzzle_player.h"
#include "engine/ui/stage.h"
#include "floor_scene.h"
#include "game/puzzle/grass.h"
#include "measures.h"
#include "report.h"

namespace kestrum {
namespace {

constexpr int kDrawnFrames = 200;
constexpr int kUndrawnFrames = 3000;

template <class Frame>
double Milliseconds(Frame frame) {
  const double start = Now();
  frame();
  return (Now() - start) * 1000;
}

// With most of the picture in place, which is when there is most to draw.
void DragLateInTheLevel(BenchGame& game) {
  // Pieces are placed until the last layer but one is being played, and then one more. The last
  // layer is still not in play, so the piece that BeginDrag lifts from it can't snap.
  const auto& layers = CurrentLevel().lsGrass;
  while (CurrentLevel().currentGrass != layers[layers.size() - 2]) PlaceNextPiece(game);
  PlaceNextPiece(game);
  game.Step(2);
  game.BeginDrag();
}

// Runs 3000 / 5 = 600 frames twice, which are the 10 s that the table names, and counts the second
// run only. The count is this thread's, so work on other threads does not show in it.
template <class Frame>
double AllocationsIn(Frame frame) {
  const auto run = [&] {
    for (int i = 0; i < kUndrawnFrames / 5; ++i) {
      frame();
      Stage::Paint();
    }
  };
  // Lists grow to their working size first.
  run();
  const int64_t before = AllocationCount();
  run();
  return static_cast<double>(AllocationCount() - before);
}

// Packs a picture of that many dots, in two layers, as level 2; returns its folder.
std::filesystem::path PackDots(int pieces) {
  const std::string folder = fmt::format("dots_{}", pieces);
  std::filesystem::create_directory(folder);
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200"><g class="layer">)";
  for (int i = 0; i < pieces; ++i) {
    // The last dot gets a layer of its own. BeginDrag takes its piece from there, while the first
    // layer, of 49 dots out of 50, stays in play.
    if (i == pieces - 1) svg += R"(</g><g class="layer">)";
    // Twenty dots to a row. Of 500, the last is in column 19 and row 24, at (975, 1153), so with
    // its radius of 20 it still fits the 1000 by 1200 view.
    svg += fmt::format(R"(<g id="dot{}"><circle cx="{}" cy="{}" r="20" fill="teal"/></g>)", i,
                       25 + i % 20 * 50, 25 + i / 20 * 47);
  }
  // The temporary stream closes the file at the end of this statement, so the packer below finds
  // it complete.
  std::ofstream("dots.svg") << svg << "</g></svg>";
  const std::string command =
      fmt::format("'{}/kestrum-pack' level dots.svg {}/level_2", ProgramFolder().string(), folder);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("can't pack " + folder);
  return folder;
}

// The game's own share of a frame: all but the rasteriser's.
double MillisecondsPerFrame(int pieces) {
  BenchGame game(2, PackDots(pieces));
  game.BeginDrag();
  std::vector<double> frames;
  frames.reserve(kUndrawnFrames);
  for (int i = 0; i < kUndrawnFrames; ++i) {
    frames.push_back(Milliseconds([&] {
      game.DragOn();
      Stage::Paint();
    }));
  }
  return Median(frames);
}

}  // namespace

void MeasureDrawnFrame() {
  BenchGame game(kLargestLevel);
  DragLateInTheLevel(game);
  // Shares the context of the game's window, so it must be built after the game.
  const FloorScene floor;
  const glm::ivec2 size = kDefaultScreen;
  std::vector<double> floors;
  std::vector<double> games;
  int drawCalls = 0;
  // Floor and game take turns in one window, so that a slower spell of the machine falls on both
  // and hardly moves their ratio.
  for (int i = 0; i < kDrawnFrames; ++i) {
    floors.push_back(Milliseconds([&] {
      floor.Draw(size.x, size.y);
      game.Swap();
    }));
    games.push_back(Milliseconds([&] {
      game.DragOn();
      drawCalls = std::max(drawCalls, game.Draw());
    }));
  }
  AtMost("drawn frame of a drag in level 20, x floor", Median(games) / Median(floors), 1.5,
         fmt::format("{:.1f} ms against {:.1f}", Median(games), Median(floors)));
  AtMost("draw calls in it", drawCalls, 12);
}

void MeasureUndrawnFrame() {
  BenchGame game(kLargestLevel);
  AtMost("allocations in 10 s of idle frames", AllocationsIn([&] { game.Step(); }), 0);
  game.BeginDrag();
  AtMost("allocations in 10 s of dragging frames", AllocationsIn([&] { game.DragOn(); }), 0);
  const double spent = Milliseconds([&] {
    for (int i = 0; i < kUndrawnFrames; ++i) game.DragOn();
  });
  // Seconds of game time over seconds spent. At 60 frames a second, 3000 frames are 50 s, so they
  // must take at most 250 ms to reach 200.
  AtLeast("level 20 without drawing, x real time",
          1000.0 * kUndrawnFrames / VirtualHost::kFramesPerSecond / spent, 200);
}

void MeasureScaling() {
  const double few = MillisecondsPerFrame(50);
  const double many = MillisecondsPerFrame(500);
  // Ten times the pieces may take up to 12 times as long: linear growth with a little to spare,
  // where quadratic growth would come near 100.
  AtMost("frame of 500 pieces, x frame of 50", many / few, 12,
         fmt::format("{:.3f} ms against {:.3f}", many, few));
}

}  // namespace kestrum
