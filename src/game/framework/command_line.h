#pragma once

#include <cstdint>
#include <functional>

#include "engine/host/application.h"
#include "game/framework/settings.h"

namespace kestrum {

struct CommandLine {
  AppOptions app;
  Settings settings;
  Vec2 screen = kDefaultScreen;
  // Only the scripted player takes it.
  uint32_t seed = 1;
};

enum class Program { Game, ScriptedPlayer };

// The body of `main`: reads the flags and their KESTRUM_ variables, then calls `run`. A bad flag or
// a failure that escapes `run` becomes one line on the terminal. Returns the exit code.
int RunProgram(Program program, int argc, char** argv,
               const std::function<void(const CommandLine&)>& run);

}  // namespace kestrum
