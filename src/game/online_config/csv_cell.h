#pragma once

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <concepts>
#include <string>
#include <type_traits>

#include "game/online_config/config_text.h"

namespace kestrum {

template <class T>
concept IsCellNumber =
    std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
    !std::same_as<T, wchar_t>;

// Reads a cell into a number of any width, a bool, a text, or a type with a static Parse that
// throws when it fails. False, with `field` unchanged, when the cell does not suit it.
template <class Field>
bool ParseCell(const std::string& cell, Field& field) {
  if constexpr (IsCellNumber<Field>) {
    const auto number = ParseConfigNumber<Field>(cell);
    field = number.value_or(field);
    return number.has_value();
  } else if constexpr (std::same_as<Field, bool>) {
    const std::string word = boost::trim_copy(cell);
    const bool isTrue = boost::iequals(word, "true");
    if (!isTrue && !boost::iequals(word, "false")) return false;
    field = isTrue;
    return true;
  } else if constexpr (requires {
                         { Field::Parse(cell) } -> std::convertible_to<Field>;
                       }) {
    try {
      field = Field::Parse(cell);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  } else if constexpr (std::is_assignable_v<Field&, std::string>) {
    field = cell;
    return true;
  } else {
    return false;
  }
}

}  // namespace kestrum
