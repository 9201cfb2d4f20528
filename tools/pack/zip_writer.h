#pragma once

#include <map>
#include <string>

namespace kestrum {

// A zip archive of contents by file name. The same files always give the same bytes.
std::string Zip(const std::map<std::string, std::string>& files);

}  // namespace kestrum
