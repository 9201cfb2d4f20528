/*
 * Turns journal entries into plain text lines, parameters in their recorded order, for tests to
 * compare.
 */
#pragma once

#include <fmt/format.h>

#include <utility>

#include "sdk/reporting/journal.h"

namespace kestrum {

// Empties `entries` into lines such as "level_start level=3".
inline std::vector<std::string> TakeReports(std::vector<JournalEntry>& entries) {
  std::vector<std::string> lines;
  // The exchange leaves the caller's vector empty, so a later call returns only what was recorded
  // since.
  for (const JournalEntry& entry : std::exchange(entries, {})) {
    std::string& line = lines.emplace_back(entry.name);
    for (const EventParameter& parameter : entry.params) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                 parameter.value);
    }
  }
  return lines;
}

}  // namespace kestrum
