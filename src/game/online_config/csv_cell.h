#pragma once

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <concepts>
#include <string>
#include <type_traits>

#include "game/online_config/config_text.h"

namespace kestrum {

// Reads a cell into an int, a float, a bool, a text, or a type with a static Parse that throws when
// it fails. False, with `field` unchanged, when the cell does not suit it.
template <class Field>
bool ParseCell(const std::string& cell, Field& field) {
  if constexpr (std::same_as<Field, int>) {
    const auto number = ParseConfigInt(cell);
    field = number.value_or(field);
    return number.has_value();
  } else if constexpr (std::same_as<Field, float>) {
    const auto number = ParseConfigFloat(cell);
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
