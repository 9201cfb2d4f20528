#pragma once

#include <optional>
#include <string_view>

namespace kestrum {

// Readings of a configuration's texts, the same in every locale; nothing for a text that is not of
// the kind. A number may have a sign, and white space around it.

std::optional<int> ParseConfigInt(std::string_view text);
// Finite, with an optional point and exponent.
std::optional<float> ParseConfigFloat(std::string_view text);
// Words such as "on" and "No", in any letter case. The empty text is false.
std::optional<bool> ParseConfigBool(std::string_view text);

}  // namespace kestrum
