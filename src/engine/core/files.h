#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kestrum {

// The file's bytes, or nothing when it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace kestrum
