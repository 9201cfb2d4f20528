/*
 * Looks configuration values up by key, parses them to the wanted type and falls back to the
 * caller's default. A fetch runs from Fetch through FetchComplete and FetchAndActivateAsync to
 * ReloadFirebaseKeys, which fills the key set that RemoteText consults. The Playfab getters read a
 * map instead and do not depend on a fetch. The key set and the map exist once for each Self, but
 * both stores talk to the same cloud service.
 */
#include "game/online_config/remote_config_store.h"

#include <nlohmann/json.hpp>

#include "engine/core/type_name.h"
#include "engine/streams/subject.h"
#include "game/framework/date_text.h"
#include "game/framework/sdks.h"
#include "game/online_config/config_text.h"
#include "game/online_config/remote_config_controller.h"

namespace kestrum {
namespace {

constexpr std::chrono::hours kLongCache{6};

// A missing text and one that does not parse both end in the fallback. A parsed 0 or false is a
// value like others and is kept.
template <class Value, class Parse>
Value ParsedOr(const std::optional<std::string>& text, Parse parse, Value fallback) {
  return text ? parse(*text).value_or(fallback) : fallback;
}

const char* Describe(TaskOutcome fetchTask) {
  if (fetchTask == TaskOutcome::Canceled) return "Fetch canceled.";
  if (fetchTask == TaskOutcome::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

template <class Self>
auto RemoteConfigStore<Self>::RemoteText(const std::string& key) -> Text {
  // The key set decides, not the service: a key that the service already holds counts as missing
  // until ReloadFirebaseKeys has listed it.
  return firebaseRemoteKeys->contains(key) ? Text(Sdks::Cloud().Value(key)) : std::nullopt;
}

template <class Self>
auto RemoteConfigStore<Self>::BackendText(const std::string& key) -> Text {
  return playfabConfig->contains(key) ? Text(playfabConfig->at(key)) : std::nullopt;
}

template <class Self>
std::string RemoteConfigStore<Self>::GetStringConfig(const std::string& key,
                                                     const std::string& defaultValue) {
  // A key that is present with empty text gives the empty text, not the default.
  return RemoteText(key).value_or(defaultValue);
}

template <class Self>
bool RemoteConfigStore<Self>::GetBoolConfig(const std::string& key, bool defaultValue) {
  return ParsedOr(RemoteText(key), ParseConfigBool, defaultValue);
}

template <class Self>
float RemoteConfigStore<Self>::GetFloatConfig(const std::string& key, float defaultValue) {
  return ParsedOr(RemoteText(key), ParseConfigFloat, defaultValue);
}

template <class Self>
int RemoteConfigStore<Self>::GetIntConfig(const std::string& key, int defaultValue) {
  return ParsedOr(RemoteText(key), ParseConfigInt, defaultValue);
}

template <class Self>
std::string RemoteConfigStore<Self>::PlayfabStringConfig(const std::string& key,
                                                         const std::string& defaultValue) {
  return BackendText(key).value_or(defaultValue);
}

template <class Self>
int RemoteConfigStore<Self>::PlayfabIntConfig(const std::string& key, int defaultVal) {
  return ParsedOr(BackendText(key), ParseConfigInt, defaultVal);
}

template <class Self>
float RemoteConfigStore<Self>::PlayfabFloatConfig(const std::string& key, float defaultVal) {
  return ParsedOr(BackendText(key), ParseConfigFloat, defaultVal);
}

template <class Self>
bool RemoteConfigStore<Self>::PlayfabBoolConfig(const std::string& key, bool defaultVal) {
  // The default travels as 1 or 0, so it survives a missing key or a text that does not parse.
  // With a default of true, a stored 2 still gives false.
  return PlayfabIntConfig(key, defaultVal ? 1 : 0) == 1;
}

template <class Self>
bool RemoteConfigStore<Self>::WithJson(const std::string& key, const Text& text,
                                       const std::type_info& type,
                                       const std::function<void(const nlohmann::json&)>& read) {
  // A missing or empty text is an ordinary case and is not logged.
  if (!text || text->empty()) return false;
  try {
    // The conversion to the caller's type runs inside read, so a wrong type or an absent field is
    // caught below just as malformed text is. The result is assigned after the conversion has
    // succeeded, which is why a failure leaves it in its cleared state.
    read(nlohmann::json::parse(*text));
    return true;
  } catch (const std::exception& failure) {
    Log::Error("GetJsonConfig {} , key {}, exception: {}", TypeName(type), key, failure.what());
    return false;
  }
}

template <class Self>
bool RemoteConfigStore<Self>::BeginInit() {
  *InitSuccess = true;
  // The exchange gives the old flag and sets it in one step: false at the first call, so that
  // returns true, and true from then on.
  return !std::exchange(*isInit, true);
}

template <class Self>
Stream<Pulse> RemoteConfigStore<Self>::FetchData() {
  DebugLog("Fetching data...");
  return Fetch(kLongCache);
}

template <class Self>
Stream<Pulse> RemoteConfigStore<Self>::FetchDataNow() {
  DebugLog("Fetching data Now...");
  return Fetch({});
}

template <class Self>
Stream<Pulse> RemoteConfigStore<Self>::Fetch(std::chrono::seconds cacheExpiration) {
  ResultSubject<Pulse> handled;
  // The callback may run after this function has returned, so it holds handled by value.
  Sdks::Cloud().Fetch(cacheExpiration, [handled](TaskOutcome fetchTask) {
    FetchComplete(fetchTask);
    // Comes for a canceled or faulted fetch too, and does not wait for the activation that
    // FetchComplete may have started. A subscriber learns that the fetch is over, not that new
    // values can be read.
    handled.Resolve();
  });
  return handled;
}

template <class Self>
void RemoteConfigStore<Self>::FetchComplete(TaskOutcome fetchTask) {
  DebugLog(Describe(fetchTask));
  const FetchInfo info = Sdks::Cloud().Info();
  // The branches go by the service's last status; the task's own outcome is logged and passed on.
  // A failure with another reason than the two below adds no further message.
  if (info.lastFetchStatus == FetchStatus::Success) {
    FetchAndActivateAsync(fetchTask, info);
  } else if (info.lastFetchStatus == FetchStatus::Pending) {
    Log::Write(Self::kFailureLevel, "Latest Fetch call still pending.");
  } else if (info.failureReason == FetchFailure::Throttled) {
    Log::Write(Self::kFailureLevel, "Fetch throttled until " + DateText(info.throttledEndTime));
  } else if (info.failureReason == FetchFailure::Error) {
    Log::Write(Self::kFailureLevel, "Fetch failed for unknown reason");
  }
}

template <class Self>
void RemoteConfigStore<Self>::FetchAndActivateAsync(TaskOutcome fetchTask, const FetchInfo& info) {
  // Captures by value because info refers to a local of FetchComplete, which can be gone when the
  // activation ends.
  Sdks::Cloud().FetchAndActivate([=](TaskOutcome activation) {
    if (activation != TaskOutcome::Completed) return;
    // The keys change when both the fetch and the activation have completed; otherwise the getters
    // go on with the earlier set.
    if (fetchTask == TaskOutcome::Completed) ReloadFirebaseKeys();
    Log::Info("Remote data loaded and ready (last fetch time {}).", DateText(info.fetchTime));
  });
}

template <class Self>
void RemoteConfigStore<Self>::ReloadFirebaseKeys() {
  // Without this, keys that have left the service would still count as known. With a and b in the
  // set and b and c in the service, the set becomes b and c, and a gives its default again.
  firebaseRemoteKeys->clear();
  for (const std::string& key : Sdks::Cloud().Keys()) firebaseRemoteKeys->insert(key);
}

// The member definitions are in this source file, so a further Self needs a line here or its users
// will not link.
template class RemoteConfigStore<RemoteConfigController>;
template class RemoteConfigStore<GRemoteConfig>;

}  // namespace kestrum
