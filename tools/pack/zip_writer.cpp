/*
 * Builds a zip archive in memory with libzip. Zip adds each file to an archive that writes into a
 * buffer source, closes it, and reads the finished bytes back from that buffer.
 */
#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace kestrum {
namespace {

// Any fixed moment that a zip can hold.
constexpr time_t kFileTime = 1'000'000'000;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("can't build the archive; free some memory");
}

void Add(zip_t* archive, const std::string& name, const std::string& contents) {
  // The contents are not copied, so they must live until zip_close has read them.
  zip_source_t* source = zip_source_buffer(archive, contents.data(), contents.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive owns the source only once the add has succeeded.
  if (index < 0) zip_source_free(source);
  Check(index >= 0);
  // PNG data is already compressed, and deflating it again would gain next to nothing.
  const int method = name.ends_with(".png") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  Check(zip_set_file_compression(archive, index, method, 0) == 0);
  Check(zip_file_set_mtime(archive, index, kFileTime, 0) == 0);
}

}  // namespace

std::string Zip(const std::map<std::string, std::string>& files) {
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
      zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  Check(archive != nullptr);
  // The archive would otherwise free the buffer as it closes.
  zip_source_keep(buffer.get());
  for (const auto& [name, contents] : files) Add(archive.get(), name, contents);
  Check(zip_close(archive.get()) == 0);
  // A successful close has freed the archive, so zip_discard must not run on it; after a failed
  // one it still does.
  static_cast<void>(archive.release());

  zip_stat_t info;
  Check(zip_source_stat(buffer.get(), &info) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(info.size, '\0');
  Check(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace kestrum
