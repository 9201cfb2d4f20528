/*
 * Turns paths relative to the running Application's asset folder into files on disk and reads them
 * whole.
 */
#include "engine/assets/assets.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/host/application.h"

namespace kestrum {

void Assets::CheckComplete() {
  std::istringstream manifest(Read("manifest.txt"));
  // Only presence is checked, not content. A blank line would name the folder itself, which is no
  // regular file, and so throw.
  for (std::string file; std::getline(manifest, file);) File(file);
}

std::filesystem::path Assets::File(std::string_view relativePath) {
  std::filesystem::path file = Application::Current().Options().assetFolder / relativePath;
  std::error_code error;
  // With an error code this gives false instead of throwing, so a failed lookup ends in the same
  // message.
  if (!std::filesystem::is_regular_file(file, error)) {
    throw std::runtime_error(file.string() + " is missing; run scripts/build");
  }
  return file;
}

std::string Assets::Read(std::string_view relativePath) {
  const std::filesystem::path file = File(relativePath);
  if (auto bytes = ReadFile(file)) return std::move(*bytes);
  throw std::runtime_error(file.string() + " can't be read; check its permissions");
}

}  // namespace kestrum
