/*
 * Parses a text held whole in memory. ReadLine moves mOffset forward, and both ReadCSV and
 * ReadDictionary take their text from it, so the calls share one position and each continues where
 * the last one stopped.
 */
#include "game/presentation/byte_reader.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace kestrum {
namespace {

std::string WithLineFeeds(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

}  // namespace

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path) {
  auto bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return ByteReader(std::move(*bytes));
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  // Bytes of UTF-8 characters beyond ASCII may be negative as char; the cast keeps them from being
  // skipped as control characters.
  while (skipEmptyLines && CanRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') {
    ++mOffset;
  }
  if (!CanRead()) return std::nullopt;
  const size_t end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
  std::string line = mBuffer.substr(mOffset, end - mOffset);
  mOffset = std::min(end + 1, mBuffer.size());
  return line;
}

const ByteReader::Record* ByteReader::ReadCSV() {
  Record& cells = *mTemp;
  cells.clear();
  std::string line;
  bool inQuotes = false;
  size_t start = 0;
  // Blank lines are skipped between records but kept inside a quoted cell.
  while (const auto next = ReadLine(!inQuotes)) {
    size_t i = line.size();
    if (inQuotes) line += '\n';
    line += WithLineFeeds(*next);

    for (; i < line.size(); ++i) {
      if (!inQuotes) {
        if (line[i] == ',') cells.push_back(line.substr(start, i - start));
        if (line[i] == ',' || line[i] == '"') start = i + 1;
        inQuotes = line[i] == '"';
      } else if (line.compare(i, 2, "\"\"") == 0) {
        // A doubled quote stands for one quote: `a,"b ""c""",d` gives the cells a, b "c" and d.
        ++i;
      } else if (line[i] == '"') {
        cells.push_back(ReplaceAll(line.substr(start, i - start), "\"\"", "\""));
        if (i + 1 == line.size()) return &cells;
        inQuotes = false;
        if (line[i + 1] == ',') start = ++i + 1;
      }
    }

    if (start >= line.size()) return &cells;
    if (!inQuotes) {
      cells.push_back(line.substr(start));
      return &cells;
    }
  }
  return nullptr;
}

ByteReader::Entries ByteReader::ReadDictionary() {
  Entries entries;
  while (const auto next = ReadLine()) {
    const std::string_view line = *next;
    const size_t sign = line.find('=');
    const bool hasBothParts = sign != line.npos && sign > 0 && sign + 1 < line.size();
    if (line.starts_with("//") || !hasBothParts) continue;
    // Only the first = divides the line, so `a = b=c` gives a the value b=c. A repeated key keeps
    // its last value.
    entries[std::string(Trim(line.substr(0, sign)))] = WithLineFeeds(Trim(line.substr(sign + 1)));
  }
  return entries;
}

}  // namespace kestrum
