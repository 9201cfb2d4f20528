/*
 * Opens a zip archive held in memory and extracts single entries within the caller's limits. The
 * constructor bounds the number of entries; Read then checks an entry's size and method before it
 * allocates or inflates anything.
 */
#include "engine/assets/zip_reader.h"

#include <fmt/format.h>
#include <zip.h>

#include <stdexcept>

namespace kestrum {
namespace {

zip_t* OpenArchive(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the bytes, which stay the caller's.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  // Copied now, because zip_error_fini frees the text.
  const std::string problem = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (archive) return archive;
  // An opened archive owns its source, but after a failed open it is still ours to free. Null is
  // allowed here.
  zip_source_free(source);
  throw std::runtime_error("can't open the archive: " + problem);
}

}  // namespace

ZipReader::ZipReader(std::string_view bytes, size_t maxEntries)
    : archive(OpenArchive(bytes), zip_discard) {
  // If this throws, the member is already built, so the archive is still closed.
  if (static_cast<size_t>(zip_get_num_entries(archive.get(), 0)) > maxEntries) {
    throw std::runtime_error(fmt::format("the archive has more than {} entries", maxEntries));
  }
}

std::string ZipReader::Read(const std::string& entry, size_t maxBytes) const {
  const auto failure = [&](std::string_view problem) {
    return std::runtime_error(fmt::format("can't read {}: {}", entry, problem));
  };
  zip_stat_t info;
  if (zip_stat(archive.get(), entry.c_str(), 0, &info) != 0) {
    throw failure(zip_strerror(archive.get()));
  }
  // Tested before the buffer is made, since the size is the archive's own claim.
  if (info.size > maxBytes) throw failure(fmt::format("it is larger than {} bytes", maxBytes));
  // Other methods let the archive choose how much memory their decoder takes.
  if (info.comp_method != ZIP_CM_STORE && info.comp_method != ZIP_CM_DEFLATE) {
    throw failure("it is neither stored nor deflated");
  }
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive.get(), info.index, 0), zip_fclose);
  if (!file) throw failure(zip_strerror(archive.get()));

  std::string bytes(info.size, '\0');
  const zip_int64_t count = zip_fread(file.get(), bytes.data(), bytes.size());
  // Only a read past the end has the checksum tested.
  char beyond = 0;
  // The extra read must give 0. A 1 means that the entry is longer than it claimed, and -1 that it
  // failed, for instance on the checksum.
  if (count != std::ssize(bytes) || zip_fread(file.get(), &beyond, 1) != 0) {
    throw failure("it is damaged");
  }
  return bytes;
}

}  // namespace kestrum
