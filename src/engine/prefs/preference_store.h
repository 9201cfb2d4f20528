#pragma once

#include <string_view>

#include "engine/core/app_local.h"
#include "engine/prefs/preference_file.h"

namespace kestrum {

// Small values by key that last from one run to the next. The file is read once; after that, reads
// come from memory.
class PreferenceStore {
 public:
  using Value = PrefValue;

  // In the running Application's data folder.
  PreferenceStore();
  explicit PreferenceStore(const std::filesystem::path& folder);
  // Tries a failed save once more.
  ~PreferenceStore();

  // A key that is missing, or holds another type, reads as the fallback.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const {
    return Get(key, std::move(fallback));
  }
  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  // Null when the key is missing. Reads a text without copying it.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  void Delete(std::string_view key);
  void DeleteAll();

  // Makes every change so far durable, all or none, and leaves other keys as they are in the file.
  // A failure is logged and gives false; the changes then wait for the next save.
  bool Save();

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  PreferenceFile file;
  PrefValues values;
  PrefChanges changes;
  bool lastSaveFailed = false;
};

// The store in the running Application's data folder.
inline PreferenceStore& Prefs() { return AppState<PreferenceStore>(); }

}  // namespace kestrum
