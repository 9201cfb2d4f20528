// Both comma-separated dialects: the localisation table and a downloaded spreadsheet.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/online_config/csv_online_reader.h"
#include "game/presentation/byte_reader.h"

using namespace kestrum;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ByteReader table{std::string(text)};
  while (table.ReadCSV() != nullptr) {
  }
  try {
    CSVOnlineReader::ReadNew(text);
  } catch (const std::out_of_range&) {
    // A line with more cells than the header has.
  }
  CSVOnlineReader::Read(text);
  return 0;
}
