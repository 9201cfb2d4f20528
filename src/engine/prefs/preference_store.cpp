/*
 * Serves preferences from memory. Set, Delete and DeleteAll note in `changes` what differs from
 * the file, and Save passes that on together with the values.
 */
#include "engine/prefs/preference_store.h"

#include "engine/host/application.h"

namespace kestrum {

PreferenceStore::PreferenceStore() : PreferenceStore(Application::Current().Options().dataFolder) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : file(folder / "preferences.db"), values(file.Load()) {}

PreferenceStore::~PreferenceStore() {
  if (lastSaveFailed) Save();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // Values of different types are never equal, so replacing the integer 1 by the float 1.0 is a
  // change.
  if (const Value* old = Find(key); old && *old == value) return;
  changes.keys.emplace(key);
  values.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
  changes.keys.emplace(key);
  values.erase(std::string(key));
}

void PreferenceStore::DeleteAll() {
  // Forgets keys noted earlier, since clearing the table covers them.
  changes = {.cleared = true};
  values.clear();
}

bool PreferenceStore::Save() {
  lastSaveFailed = !changes.IsEmpty() && !file.Save(values, changes);
  // After a failure the changes stay, and the next save includes them.
  if (!lastSaveFailed) changes = {};
  return !lastSaveFailed;
}

}  // namespace kestrum
