/*
 * Gives tests the path of the source tree, fixed at build time, and a temporary folder that is
 * deleted with its object.
 */
#include "support/folders.h"

#include <cstdlib>

namespace kestrum {

std::filesystem::path SourceFolder() { return KESTRUM_SOURCE_DIR; }

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kestrum-test-XXXXXX";
  // Replaces the X's in place, so `name` then holds the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
  path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace kestrum
