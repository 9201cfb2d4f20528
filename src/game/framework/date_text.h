/*
 * Converts between a DateTime and its text.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace kestrum {

// Such as "2024-01-15 12:00:00".
std::string DateText(DateTime date);
// Gives nullopt when the text does not fit that form.
std::optional<DateTime> ParseDateText(const std::string& text);

}  // namespace kestrum
