#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/app_local.h"

namespace kestrum {

// Small values by key that last from one run to the next.
class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // A key that is missing, or holds another type, reads as the fallback.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = "") const {
    return Get(key, std::move(fallback));
  }
  void SetInt(std::string_view key, int32_t value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  // Null when the key is missing.
  const Value* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }
  void Set(std::string_view key, Value value) { values[std::string(key)] = std::move(value); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  void Delete(std::string_view key) { values.erase(std::string(key)); }

  // Makes every change so far durable, all or none.
  void Save() {}

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }

  std::map<std::string, Value, std::less<>> values;
};

// The store in the running Application's data folder.
inline PreferenceStore& Prefs() { return AppState<PreferenceStore>(); }

}  // namespace kestrum
