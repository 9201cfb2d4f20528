/*
 * Renders a backend error as text in two layouts, both built from the message and the grouped
 * details.
 */
#include "game/backend/g_error.h"

#include <fmt/format.h>

#include "engine/core/enum_name.h"

namespace kestrum {

// With message "m" and detail "a" holding x and y, the text ends in "m - Details: a: x, y | )".
std::string GError::ToString() const {
  std::string text = fmt::format("TamzelError({}, {}", EnumName(Error), ErrorMessage);
  if (!ErrorDetails.empty()) text += " - Details: ";
  for (const auto& [key, items] : ErrorDetails) {
    text += fmt::format("{}: {} | ", key, fmt::join(items, ", "));
  }
  return text + ")";
}

std::string GError::GenerateErrorReport() const {
  std::string report = ErrorMessage;
  for (const auto& [key, items] : ErrorDetails) {
    // The key is repeated for each item: "a: x", then "a: y".
    for (const std::string& item : items) report += fmt::format("\n{}: {}", key, item);
  }
  return report;
}

}  // namespace kestrum
