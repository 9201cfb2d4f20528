#include "game/online_config/config_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrum {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> ParseConfigInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseConfigFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseConfigBool(std::string_view text) {
  constexpr std::string_view kTrue[] = {"1", "true", "t", "yes", "y", "on"};
  constexpr std::string_view kFalse[] = {"0", "false", "f", "no", "n", "off", ""};
  const auto matches = [text](std::string_view word) {
    return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
  };
  if (std::ranges::any_of(kTrue, matches)) return true;
  if (std::ranges::any_of(kFalse, matches)) return false;
  return std::nullopt;
}

}  // namespace kestrum
