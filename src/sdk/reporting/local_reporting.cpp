/*
 * Turns analytics and attribution calls into journal entries, with a journal for each of the two
 * classes.
 */
#include "sdk/reporting/local_reporting.h"

namespace kestrum {

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  journal.Add({name, parameters});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  // A property "level" of "5" becomes an entry named user_property with the params {"level": "5"}.
  journal.Add({kUserProperty, {{name, value}}});
}

void LocalAttribution::SendEvent(const std::string& name, const EventParameters& values) {
  journal.Add({name, values});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const EventParameters& extras) {
  JournalEntry entry{kAdRevenue,
                     {{"monetization_network", revenue.monetizationNetwork},
                      {"mediation_network", revenue.mediationNetwork},
                      {"currency", revenue.currency},
                      {"revenue", revenue.revenue}}};
  // The extras follow the four fixed parameters, so in the JSON an extra named "currency" would
  // replace the fixed value.
  entry.params.insert(entry.params.end(), extras.begin(), extras.end());
  journal.Add(entry);
}

}  // namespace kestrum
