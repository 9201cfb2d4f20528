/*
 * Fetches one JSON object in the background and serves its texts by key. Downloaded values go to
 * `fetched`, and readers see them only after Activate has copied them to `active`. Handlers gather
 * in `waiting`: the first one starts the work, and Finish gives them all the same outcome.
 * Requests that are fresh or throttled skip the network, but still end through a posted Finish.
 */
#include "sdk/cloud_config/http_cloud_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/main_thread.h"
#include "engine/net/http.h"
#include "engine/streams/subject.h"
#include "engine/time/time.h"

namespace kestrum {
namespace {

constexpr int kTooManyRequests = 429;

}  // namespace

struct HttpCloudConfig::Download {
  Values values;
  // Empty after a success.
  std::string error;
  bool throttled = false;
};

Stream<DependencyStatus> HttpCloudConfig::CheckAndFixDependencies() {
  // All that a fetch needs is linked into the game.
  ResultSubject<DependencyStatus> status;
  MainThread::Current().Post(this, [status] { status.Resolve(DependencyStatus::Available); });
  return status;
}

void HttpCloudConfig::Fetch(std::chrono::seconds cacheExpiration, TaskHandler done) {
  // With a success 100 seconds ago, an expiration of 3600 is fresh and one of 60 is not. An
  // expiration of 0 is never fresh.
  const bool isFresh = fetchedAt && Time::Real() - *fetchedAt < InSeconds(cacheExpiration);
  waiting.push_back(std::move(done));
  // An answer is already on its way, so this handler shares it, whatever expiration it asked for.
  if (waiting.size() > 1) return;

  info.lastFetchStatus = FetchStatus::Pending;
  // Tested before the throttle, so that a fresh cache succeeds even while the server is left
  // alone.
  if (isFresh) return FinishSoon(FetchFailure::None);
  if (Time::Real() < throttledUntil) return FinishSoon(FetchFailure::Throttled);
  RunInBackground(this, kNetworkPatience, std::bind_front(Get, url),
                  [this](Download download) { Accept(std::move(download)); });
}

void HttpCloudConfig::FetchAndActivate(TaskHandler done) {
  Fetch(kDefaultCacheExpiration, [this, done = std::move(done)](TaskOutcome outcome) {
    // Before `done`, so that the handler already reads the new values.
    if (outcome == TaskOutcome::Completed) Activate();
    done(outcome);
  });
}

std::vector<std::string> HttpCloudConfig::Keys() const {
  const auto keys = std::views::keys(active);
  return {keys.begin(), keys.end()};
}

std::string HttpCloudConfig::Value(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? "" : found->second;
}

// Static and given its own copy of the address, so it touches no member while it runs in the
// background.
HttpCloudConfig::Download HttpCloudConfig::Get(const std::string& address,
                                               const std::stop_token& stop) {
  if (address.empty()) return {};
  const HttpResponse response = HttpGet(
      {.url = address, .timeout = kTimeout, .maxBodySize = kMaxBodySize, .allowFile = true}, stop);
  if (!response.Succeeded()) {
    return {.error = response.error, .throttled = response.status == kTooManyRequests};
  }
  std::optional<Values> values = ReadBody(response.body);
  if (!values) return {.error = "The answer is not a JSON object"};
  return {.values = std::move(*values)};
}

std::optional<HttpCloudConfig::Values> HttpCloudConfig::ReadBody(std::string_view body) {
  // Without exceptions, a malformed body gives a discarded value, which is not an object either,
  // so the next test covers both cases.
  const auto json = nlohmann::json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    // {"a": "x", "b": 3, "c": null} gives a = x and b = 3, and no c. Strings don't go through
    // dump, which would keep their quotes.
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

void HttpCloudConfig::Accept(Download download) {
  if (download.error.empty()) {
    // Replaces the whole map, so a key that the server has dropped is gone after the next
    // Activate. A failure leaves the earlier values and their age as they were.
    fetched = std::move(download.values);
    fetchedAt = Time::Real();
    info.fetchTime = Calendar::Now();
    return Finish(FetchFailure::None);
  }
  // Without the address, which may hold a token.
  Log::Warning("No remote configuration: {}; check --remote-config", download.error);
  if (!download.throttled) return Finish(FetchFailure::Error);
  throttledUntil = Time::Real() + InSeconds(kThrottleTime);
  info.throttledEndTime = Calendar::Now() + kThrottleTime;
  Finish(FetchFailure::Throttled);
}

void HttpCloudConfig::FinishSoon(FetchFailure failure) {
  MainThread::Current().Post(this, [this, failure] { Finish(failure); });
}

void HttpCloudConfig::Finish(FetchFailure failure) {
  const bool succeeded = failure == FetchFailure::None;
  // The list is emptied before any handler runs, so a handler that fetches again starts a new
  // request instead of joining this finished one.
  for (const TaskHandler& done : std::exchange(waiting, {})) {
    // Each time, because the handler before may have started another fetch.
    info.lastFetchStatus = succeeded ? FetchStatus::Success : FetchStatus::Failure;
    info.failureReason = failure;
    Guarded("the end of a fetch",
            [&] { done(succeeded ? TaskOutcome::Completed : TaskOutcome::Faulted); });
  }
}

}  // namespace kestrum
