#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_name.h"
#include "engine/streams/stream.h"
#include "engine/time/date_time.h"

namespace kestrum {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableOther)

enum class TaskOutcome { Completed, Canceled, Faulted };
enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailure { None, Throttled, Error };

struct FetchInfo {
  // Pending before the first fetch too.
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  FetchFailure failureReason = FetchFailure::None;
  // Of the last success.
  DateTime fetchTime;
  DateTime throttledEndTime;
};

// What the game needs of a cloud configuration service: texts by key, which are fetched and then
// activated. Every answer comes on the main thread, in a later frame.
class CloudConfig {
 public:
  using TaskHandler = std::function<void(TaskOutcome)>;

  virtual ~CloudConfig() = default;

  // One value, or a failure.
  virtual Stream<DependencyStatus> CheckAndFixDependencies() = 0;

  // Succeeds without asking the server when the last success is younger than `cacheExpiration`.
  virtual void Fetch(std::chrono::seconds cacheExpiration, TaskHandler done) = 0;
  // With the service's own cache expiration.
  virtual void FetchAndActivate(TaskHandler done) = 0;
  // What was last fetched becomes the active configuration.
  virtual void Activate() = 0;
  virtual FetchInfo Info() const = 0;

  // Of the active configuration. A missing key has the empty text.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::string Value(const std::string& key) const = 0;
};

}  // namespace kestrum
