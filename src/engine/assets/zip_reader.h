#pragma once

#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace kestrum {

// A zip archive in memory, from anywhere. Every failure is a std::runtime_error.
class ZipReader {
 public:
  // `bytes` must outlive the reader.
  ZipReader(std::string_view bytes, size_t maxEntries);

  // Never inflates more than `maxBytes`, whatever the entry claims.
  std::string Read(const std::string& entry, size_t maxBytes) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace kestrum
