/*
 * Demangles a type's name and cuts out the scopes wherever they occur, template arguments
 * included.
 */
#include "engine/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace kestrum {

std::string TypeName(const std::type_info& type) {
  std::string name = boost::core::demangle(type.name());
  for (const std::string_view scope : {"kestrum::", "(anonymous namespace)::"}) {
    // After an erase the rest has moved up to `at`.
    for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
      name.erase(at, scope.size());
    }
  }
  return name;
}

}  // namespace kestrum
