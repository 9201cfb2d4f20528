/*
 * Turns comma-separated text into rows keyed by column name, either from a string or from a
 * spreadsheet that it first downloads. ReadGSheet builds the export address, rejects a web page
 * sent in place of the sheet, and hands the body to ReadNew, which walks the text one character at
 * a time and understands quotes. Read just cuts the text at line ends and commas. Both take the
 * column names from the first line and charge a TableBudget for a cell before they store it.
 */
#include "game/online_config/csv_online_reader.h"

#include <boost/algorithm/string/predicate.hpp>

#include <ranges>

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "game/framework/settings.h"

namespace kestrum {
namespace {

constexpr std::chrono::seconds kDownloadLimit{30};

// Text made up of trim characters alone gives an empty view. For "ab" in quotes with a carriage
// return behind it, first is 1 and the last kept index is 2, so two characters from index 1
// remain.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kTrim = CSVOnlineReader::TRIM_CHARS;
  const size_t first = text.find_first_not_of(kTrim);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kTrim) + 1 - first);
}

// The parts are views into the text, which must outlive them. There is at least one part, even for
// empty text, so callers may use front() unchecked. Separators side by side give an empty part
// between them.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find_first_of(separators)) != text.npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

// Every row repeats the column names, so a short text can describe an enormous table.
class TableBudget {
 public:
  void SpendOn(std::string_view name) {
    // A cell's own text is not counted, as the input already bounds it. Under a 12-character name
    // a cell costs 140 bytes, so 958698 cells fit into the limit and the next one throws.
    spent += name.size() + kBytesPerCell;
    if (spent > kLimit) throw std::length_error("the table is too large; split the sheet");
  }

 private:
  static constexpr size_t kBytesPerCell = 128;
  static constexpr size_t kLimit = 128 << 20;

  size_t spent = 0;
};

// Such as the sign-in page that a private sheet redirects to, which comes with a good status.
bool IsWebPage(std::string_view body) {
  return boost::istarts_with(body, "<!doctype html") || boost::istarts_with(body, "<html");
}

}  // namespace

CsvTable CSVOnlineReader::ReadGSheet(const std::string& sheetId, int gid) {
  std::string host = Settings::Current().sheetHost;
  if (host.empty()) {
    Log::Error("[ReadData] There is no spreadsheet host; give one with --sheet-host");
    return {};
  }
  // The format below puts its own slash after the host.
  if (host.ends_with('/')) host.pop_back();
  const std::string url = fmt::format("{0}/spreadsheets/d/{1}/export?format=csv&id={1}&gid={2}",
                                      host, PercentEncode(sheetId), gid);
  Log::Info("Load:\n{}", url);

  HttpResponse response = HttpGet({.url = url, .timeout = kDownloadLimit});
  if (IsWebPage(response.body)) response.error = "a web page came in its place";
  if (!response.Succeeded()) {
    Log::Error("[ReadData] Can't download the sheet ({}); check its id and that it is public",
               response.error);
    return {};
  }
  return ReadNew(response.body);
}

CsvTable CSVOnlineReader::ReadNew(std::string_view text) {
  CsvTable table;
  TableBudget budget;
  std::vector<std::string> names;
  CsvRow row;
  std::string cell;
  size_t column = 0;
  bool inHeader = true;
  bool quoted = false;

  const auto endCell = [&] {
    if (inHeader) {
      names.emplace_back(Trimmed(cell));
    } else if (column < names.size()) {
      budget.SpendOn(names[column]);
      row.try_emplace(names[column], Trimmed(cell));
    } else {
      // The number counts data rows from 1 and leaves the header line out. A line with too few
      // cells is no error: its row just lacks the last columns.
      throw std::out_of_range(fmt::format(
          "row {} has more cells than the table has columns; name every column", table.size() + 1));
    }
    cell.clear();
    ++column;
  };

  for (size_t i = 0; i <= text.size(); ++i) {
    // The extra pass at i == text.size() sees a line feed, which ends the last line. Empty text
    // therefore gives one column with an empty name, and no rows.
    const char c = i < text.size() ? text[i] : comma.front();
    // Two quotes in a row stand for one, so "a ""b"" c" reads as a "b" c. An empty quoted cell
    // also comes here and leaves a single quote, which Trimmed takes away.
    if (c == '"' && text.substr(i + 1).starts_with('"')) {
      cell += text[++i];
    } else if (c == '"') {
      // A lone quote is not stored but switches the mode; while it is on, commas and line feeds
      // are cell text.
      quoted = !quoted;
    } else if (quoted || (c != ',' && c != '\n')) {
      cell += c;
    } else {
      endCell();
      if (c == ',') continue;
      // The first line ends the header and adds no row. After that, each line's row is moved out
      // and an empty one takes its place for the next line.
      if (!std::exchange(inHeader, false)) table.push_back(std::exchange(row, {}));
      column = 0;
    }
  }
  return table;
}

CsvTable CSVOnlineReader::Read(std::string_view text) {
  const auto lines = SplitAtAny(text, LINE_SPLIT_RE);
  auto names = SplitAtAny(lines.front(), SPLIT_RE);
  std::ranges::transform(names, names.begin(), Trimmed);

  CsvTable table;
  TableBudget budget;
  for (const std::string_view line : lines | std::views::drop(1)) {
    const auto cells = SplitAtAny(line, SPLIT_RE);
    // A line end of "\r\n" is cut twice, which leaves an empty line between two real ones; this
    // skips it.
    if (cells.front().empty()) continue;
    CsvRow& row = table.emplace_back();
    // Cells beyond the last column are dropped here, where ReadNew would throw, and columns
    // without a cell stay out of the row.
    for (size_t i = 0; i < std::min(names.size(), cells.size()); ++i) {
      budget.SpendOn(names[i]);
      row[std::string(names[i])] = cells[i];
    }
  }
  return table;
}

CsvTable CSVOnlineReader::Read(const TextAsset* asset) {
  if (asset) return Read(asset->bytes);
  Log::Error("[ReadData] Read data null");
  return {};
}

}  // namespace kestrum
