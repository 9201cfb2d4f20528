/*
 * Plays a script from standard input and writes the answers to standard output.
 */
#include <iostream>

#include "drive/script.h"

using namespace kestrum;

int main(int argc, char** argv) {
  return RunProgram(Program::ScriptedPlayer, argc, argv,
                    [](const CommandLine& line) { RunScript(line, std::cin, std::cout); });
}
