#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// From left to right; what has been put in is not searched again. `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without the white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace kestrum
