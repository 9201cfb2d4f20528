#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kestrum {

struct EventParameter {
  bool operator==(const EventParameter&) const = default;

  std::string name;
  std::variant<std::string, double> value;
};

// In the order in which they are reported.
using EventParameters = std::vector<EventParameter>;

// What the game needs of an analytics service.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

// What the game needs of an attribution service.
class Attribution {
 public:
  virtual ~Attribution() = default;

  // What is reported before this is kept until then.
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const EventParameters& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) = 0;
};

}  // namespace kestrum
