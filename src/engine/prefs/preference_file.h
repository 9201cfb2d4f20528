#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace kestrum {

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// What a save has to write.
struct PrefChanges {
  bool IsEmpty() const { return !cleared && keys.empty(); }

  // Everything stored goes first.
  bool cleared = false;
  // Set or deleted.
  std::set<std::string, std::less<>> keys;
};

// The SQLite file behind the preference store. Several processes may share it. It logs its
// failures and throws nothing.
class PreferenceFile {
 public:
  explicit PreferenceFile(std::filesystem::path file);
  ~PreferenceFile();

  // Also reads from a full or read-only folder. A damaged file is moved aside, and reads as empty.
  PrefValues Load();
  // One transaction: after a kill the file holds all of it or none.
  bool Save(const PrefValues& values, const PrefChanges& changes);

 private:
  class Database;

  void Connect(int busyLimitMs);
  PrefValues ReadWithoutWriting() const;
  void MoveAside(std::string_view damage);

  const std::filesystem::path path;
  // Null while the file can't be opened for writing.
  std::unique_ptr<Database> database;
  // The file may hold progress that this run has not seen, and so must not replace.
  bool unread = false;
  // The file was replaced while the game ran, so the next save writes every value.
  bool replaced = false;
};

}  // namespace kestrum
