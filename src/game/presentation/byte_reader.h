#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/app_local.h"

namespace kestrum {

// Reads UTF-8 text as lines, as comma-separated records or as `key = value` entries. In the last
// two, a backslash followed by n stands for a line feed.
class ByteReader {
 public:
  using Record = std::vector<std::string>;
  using Entries = std::unordered_map<std::string, std::string>;

  explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
  explicit ByteReader(const TextAsset& asset) : mBuffer(asset.bytes) {}
  // Nothing when the file can't be read.
  static std::optional<ByteReader> Open(const std::filesystem::path& path);

  bool CanRead() const { return mOffset < mBuffer.size(); }

  // Nothing at the end of the data. CR and LF each end a line, so CR LF ends two.
  // `skipEmptyLines` skips every leading control character.
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);

  // The next record, valid until the next call on any reader, as all of them share one list; null
  // at the end of the data, also inside a quoted cell. A line that ends in a comma or in an opening
  // quote has no cell for it.
  const Record* ReadCSV();

  // All the remaining entries. Lines that start with // are comments.
  Entries ReadDictionary();

 private:
  std::string mBuffer;
  size_t mOffset = 0;
  static inline AppLocal<Record> mTemp;
};

}  // namespace kestrum
