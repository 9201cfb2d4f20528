/*
 * Writes a time as UTC text in whole seconds and reads it back.
 */
#include "game/framework/date_text.h"

#include <fmt/chrono.h>

#include <ctime>

namespace kestrum {

using std::chrono::seconds;

std::string DateText(DateTime date) {
  // Rounds down, also before 1970: half a second before the epoch gives 23:59:59.
  const std::time_t count = std::chrono::floor<seconds>(date.time_since_epoch()).count();
  return fmt::format("{:%F %T}", fmt::gmtime(count));
}

std::optional<DateTime> ParseDateText(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%F %T", &fields);
  // Text left over after the seconds is refused.
  if (!rest || *rest) return std::nullopt;
  // Reads the fields as UTC, to match DateText.
  return DateTime(seconds(timegm(&fields)));
}

}  // namespace kestrum
