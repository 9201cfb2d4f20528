#pragma once

#include <iosfwd>

#include "game/framework/command_line.h"

namespace kestrum {

// Plays the commands, one a line, and answers each with one line of JSON. docs/driving.md lists
// them.
void RunScript(const CommandLine& line, std::istream& commands, std::ostream& answers);

}  // namespace kestrum
