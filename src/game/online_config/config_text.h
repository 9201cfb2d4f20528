#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

namespace kestrum {

// Readings of a configuration's texts, the same in every locale; nothing for a text that is not of
// the kind. A number may have a sign, and white space around it.

// Of any integer or floating-point type but bool. A floating-point number is finite, with an
// optional point and exponent; an integer is decimal and within the type's range.
template <class Number>
requires std::is_arithmetic_v<Number> &&
    (!std::same_as<Number, bool>)std::optional<Number> ParseConfigNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::floating_point<Number>) {
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}

inline std::optional<int> ParseConfigInt(std::string_view text) {
  return ParseConfigNumber<int>(text);
}
inline std::optional<float> ParseConfigFloat(std::string_view text) {
  return ParseConfigNumber<float>(text);
}
// Words such as "on" and "No", in any letter case. The empty text is false.
std::optional<bool> ParseConfigBool(std::string_view text);

}  // namespace kestrum
