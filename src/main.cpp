/*
 * Starts the game in a window and runs frames until the window is closed or the application asks
 * to quit; one frame runs before the window icon is set.
 */
#include "engine/assets/assets.h"
#include "engine/host/application.h"
#include "engine/host/window_host.h"
#include "game/framework/command_line.h"
#include "layouts/game.h"

using namespace kestrum;

int main(int argc, char** argv) {
  return RunProgram(Program::Game, argc, argv, [](const CommandLine& line) {
    WindowHost host("Kestrum", line.screen);
    Application application(host, line.app);
    LaunchGame(line.settings);
    application.RunFrame();
    host.SetIcon(Assets::GetSprite("window_icon")->texture->TakeLevels().front());
    while (!host.WasClosed() && !application.QuitRequested()) application.RunFrame();
  });
}
