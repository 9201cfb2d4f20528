#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

#include "engine/core/signal.h"
#include "sdk/reporting/reporting.h"

namespace kestrum {

struct JournalEntry {
  bool operator==(const JournalEntry&) const = default;
  // {"name": ..., "params": {...}}
  nlohmann::ordered_json ToJson() const;

  std::string name;
  EventParameters params;
};

// Entries as lines of JSON in NAME.jsonl, in the data folder. A file that is full takes the place
// of NAME.1.jsonl. What can't be written is dropped, with one warning a run.
class Journal {
 public:
  static constexpr uintmax_t kMaxFileSize = 512 << 10;

  // Gives the journal's name with each entry, written or not.
  static Signal<const std::string&, const JournalEntry&>& Added();

  explicit Journal(std::string journalName);

  void Add(const JournalEntry& entry);

 private:
  bool Append(const std::string& line) const;

  std::string name;
  std::filesystem::path file;
  bool hasWarned = false;
};

}  // namespace kestrum
