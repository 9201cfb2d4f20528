/*
 * Reads a bool by matching the whole text, untrimmed, against two word lists.
 */
#include "game/online_config/config_text.h"

#include <algorithm>
#include <cctype>

namespace kestrum {

std::optional<bool> ParseConfigBool(std::string_view text) {
  constexpr std::string_view kTrue[] = {"1", "true", "t", "yes", "y", "on"};
  constexpr std::string_view kFalse[] = {"0", "false", "f", "no", "n", "off", ""};
  const auto matches = [text](std::string_view word) {
    // Only the text is lowered, as the words already are; unsigned char keeps tolower defined for
    // bytes above 127.
    return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
  };
  if (std::ranges::any_of(kTrue, matches)) return true;
  if (std::ranges::any_of(kFalse, matches)) return false;
  return std::nullopt;
}

}  // namespace kestrum
