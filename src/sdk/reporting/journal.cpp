/*
 * Keeps entries as lines of JSON in a file of limited size. Add turns an entry into a record,
 * stamps it with the device's time and passes the line to Append, then tells the listeners.
 */
#include "sdk/reporting/journal.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/host/application.h"

namespace kestrum {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json JournalEntry::ToJson() const {
  Json values = Json::object();
  for (const EventParameter& parameter : params) {
    // Text stays a JSON string and a number stays a number. If a name occurs twice, the last value
    // wins.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  return {{"name", name}, {"params", std::move(values)}};
}

Signal<const std::string&, const JournalEntry&>& Journal::Added() {
  return AppState<Signal<const std::string&, const JournalEntry&>>();
}

Journal::Journal(std::string journalName)
    : name(std::move(journalName)),
      file(Application::Current().Options().dataFolder / (name + ".jsonl")) {}

void Journal::Add(const JournalEntry& entry) {
  Json record = entry.ToJson();
  const auto sinceEpoch = Host::Current().DeviceTime().time_since_epoch();
  record["unixMs"] = std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count();
  // An indent of -1 keeps the record on one line, and `replace` swaps invalid UTF-8 for a
  // substitute character instead of throwing.
  const bool written = Append(record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
  if (!written && !std::exchange(hasWarned, true)) {
    Log::Warning("Can't write {}; check the folder's permissions and free space", file.string());
  }
  Added().Emit(name, entry);
}

bool Journal::Append(const std::string& line) const {
  std::error_code error;
  uintmax_t size = fs::file_size(file, error);
  if (error) size = 0;
  // The limit is 524288 bytes, so a file of 524000 has no room for a line of 400. An empty file
  // takes a line of any length.
  if (size > 0 && size + line.size() > kMaxFileSize) {
    fs::rename(file, file.parent_path() / (name + ".1.jsonl"), error);
    if (error) return false;
    size = 0;
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line;
  // Closing flushes the buffer, so that a failed write shows in the test below.
  out.close();
  // Half a line would spoil the next one too.
  if (!out) fs::resize_file(file, size, error);
  return static_cast<bool>(out);
}

}  // namespace kestrum
