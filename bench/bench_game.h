#pragma once

#include "drive/player.h"
#include "drive/virtual_game.h"
#include "engine/host/gl_window.h"
#include "engine/render/renderer.h"

namespace kestrum {

inline constexpr int kLargestLevel = 20;

// A data folder whose player has reached that level.
std::filesystem::path DataAtLevel(int level);

// The real game on virtual time, in a level, with a real window to draw in when asked.
class BenchGame final : public Player {
 public:
  explicit BenchGame(int level, const std::filesystem::path& levels = AppOptions().levelFolder);

  void Step(double seconds = 0) override { game.Step(seconds); }
  // Lifts a piece of the last layer, which can't snap while another layer is being played.
  void BeginDrag();
  // One frame, in which the pointer moves.
  void DragOn();
  // Returns the number of draw calls.
  int Draw();
  void Swap();
  void ForgetTranscript();

 private:
  void Send(InputEvent event) override { host.Send(std::move(event)); }

  GlWindow window{"Bench", kDefaultScreen};
  Renderer renderer;
  Transcript transcript;
  VirtualHost host;
  VirtualGame game;
};

}  // namespace kestrum
