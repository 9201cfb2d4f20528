#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string_view>

#include "sdk/cloud_config/cloud_config.h"

namespace kestrum {

// A configuration that is one JSON object of key to text, at an http, https or file address.
// Numbers and booleans count as their text; other values are left out. Without an address every
// fetch succeeds with no keys. The cache lasts for the run.
class HttpCloudConfig final : public CloudConfig, public Object {
 public:
  static constexpr size_t kMaxBodySize = 1 << 20;
  static constexpr std::chrono::seconds kTimeout{10};
  static constexpr std::chrono::hours kDefaultCacheExpiration{12};
  // How long the server is left alone after it has answered "too many requests".
  static constexpr std::chrono::minutes kThrottleTime{1};

  explicit HttpCloudConfig(std::string address) : url(std::move(address)) {}

  Stream<DependencyStatus> CheckAndFixDependencies() override;
  // Fetches that overlap share one request.
  void Fetch(std::chrono::seconds cacheExpiration, TaskHandler done) override;
  void FetchAndActivate(TaskHandler done) override;
  void Activate() override { active = fetched; }
  FetchInfo Info() const override { return info; }
  std::vector<std::string> Keys() const override;
  std::string Value(const std::string& key) const override;

  // The values of a body that is one JSON object; nothing for any other body.
  static std::optional<std::map<std::string, std::string>> ReadBody(std::string_view body);

 private:
  using Values = std::map<std::string, std::string>;
  struct Download;

  static Download Get(const std::string& address, const std::stop_token& stop);
  void Accept(Download download);
  void FinishSoon(FetchFailure failure);
  void Finish(FetchFailure failure);

  std::string url;
  FetchInfo info;
  Values fetched;
  Values active;
  std::vector<TaskHandler> waiting;
  // In real time, which the player can't set back.
  std::optional<double> fetchedAt;
  double throttledUntil = 0;
};

}  // namespace kestrum
