#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <string>
#include <type_traits>

namespace kestrum {

// The name of a value of a described enumeration, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
  return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

}  // namespace kestrum
