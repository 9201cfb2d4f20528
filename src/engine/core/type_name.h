#pragma once

#include <string>
#include <typeinfo>

namespace kestrum {

// The name as written in the source, without the `kestrum::` in front.
std::string TypeName(const std::type_info& type);

}  // namespace kestrum
