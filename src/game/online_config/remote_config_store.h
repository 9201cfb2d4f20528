#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/core/app_local.h"
#include "sdk/cloud_config/cloud_config.h"

namespace kestrum {

// Typed values from the cloud configuration and from the backend's map. Each Self has a state of
// its own. A getter gives its default for a key that is not known, or a text that does not parse;
// no remote key is known before a fetch of this run has succeeded.
template <class Self>
class RemoteConfigStore {
 public:
  using TextMap = std::map<std::string, std::string>;

  // --- The cloud configuration

  static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
  static bool GetBoolConfig(const std::string& key, bool defaultValue);
  static float GetFloatConfig(const std::string& key, float defaultValue);
  static int GetIntConfig(const std::string& key, int defaultValue);
  // The JSON getters need nlohmann/json.hpp and a from_json for T. False leaves T{} in `result`.
  template <class T>
  static bool GetJsonConfig(const std::string& key, T& result) {
    return ReadJson(key, RemoteText(key), result);
  }

  // --- The backend's map

  static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultValue);
  static int PlayfabIntConfig(const std::string& key, int defaultVal);
  static float PlayfabFloatConfig(const std::string& key, float defaultVal);
  // Of the integers, only 1 is true.
  static bool PlayfabBoolConfig(const std::string& key, bool defaultVal);
  template <class T>
  static bool PlayfabJsonConfig(const std::string& key, T& result) {
    return ReadJson(key, BackendText(key), result);
  }
  template <class T>
  static bool GetTamzelJsonConfig(const std::string& key, T& result) {
    return PlayfabJsonConfig(key, result);
  }

  // --- Fetching

  // Each starts a fetch, with a long cache or none. The result comes when its end has been handled.
  static Stream<Pulse> FetchData();
  static Stream<Pulse> FetchDataNow();
  static void FetchComplete(TaskOutcome fetchTask);
  static void FetchAndActivateAsync(TaskOutcome fetchTask, const FetchInfo& info);
  static void ReloadFirebaseKeys();

  static void DebugLog(const std::string& s) { Log::Write(LogLevel::Info, s); }
  // Does nothing.
  static void OnLoadConfig(const TextMap& /*Data*/) {}

  // Nothing fills it.
  static inline AppLocal<TextMap> playfabConfig;
  // Nothing reads it.
  static inline AppLocal<bool> InitSuccess;

 protected:
  // True the first time in a run.
  static bool BeginInit();

 private:
  using Text = std::optional<std::string>;

  static Text RemoteText(const std::string& key);
  static Text BackendText(const std::string& key);
  static Stream<Pulse> Fetch(std::chrono::seconds cacheExpiration);

  template <class T>
  static bool ReadJson(const std::string& key, const Text& text, T& result) {
    result = T{};
    return WithJson(key, text, typeid(T),
                    [&](const auto& json) { result = json.template get<T>(); });
  }
  static bool WithJson(const std::string& key, const Text& text, const std::type_info& type,
                       const std::function<void(const nlohmann::json&)>& read);

  static inline AppLocal<bool> isInit;
  static inline AppLocal<std::set<std::string>> firebaseRemoteKeys;
};

}  // namespace kestrum
