#pragma once

#include "sdk/reporting/journal.h"
#include "sdk/reporting/reporting.h"

namespace kestrum {

// Both only keep a Journal: nothing leaves the machine.

class LocalAnalytics final : public Analytics {
 public:
  static constexpr auto kJournal = "analytics";
  // The entry of a user property, whose one parameter is the property.
  static constexpr auto kUserProperty = "user_property";

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  Journal journal{kJournal};
};

class LocalAttribution final : public Attribution {
 public:
  static constexpr auto kJournal = "attribution";
  static constexpr auto kAdRevenue = "ad_revenue";

  void Start() override {}
  void SendEvent(const std::string& name, const EventParameters& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) override;

 private:
  Journal journal{kJournal};
};

}  // namespace kestrum
