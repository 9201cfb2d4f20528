/*
 * Turns the rows of a sheet into one list of level numbers for each level type. LoadData parses
 * every row into a ScanLevel, and Soft deals the fields out to the lists. Both steps walk
 * kColumns, which ties a header to its field and its list.
 */
#include "game/puzzle/get_type_level.h"

namespace kestrum {
namespace {

struct Column {
  const char* name;
  int ScanLevel::*cell;
  std::vector<int> LevelType::*list;
};

// The order matters, since parsing a row stops at the first bad column.
constexpr Column kColumns[] = {
    {"Boom", &ScanLevel::boomLevel, &LevelType::boomLevel},
    {"CageLevel", &ScanLevel::CageLevel, &LevelType::cageLevel},
    {"Sleep Level", &ScanLevel::Sleep, &LevelType::sleepLevel},
    {"Egg Level", &ScanLevel::Egg, &LevelType::eggLevel},
    {"LockStandLevel", &ScanLevel::LockStandLevel, &LevelType::lockStandLevel},
};

}  // namespace

ScanLevel::ScanLevel(const CsvRow& row) {
  for (const Column& column : kColumns) {
    const auto found = row.find(column.name);
    // Later fields keep their 0. Without a "Sleep Level" cell, a row has its first two numbers and
    // three zeros.
    if (found == row.end() || !ParseCell(found->second, this->*column.cell)) return;
  }
}

void GetTypeLevel::LoadData(const std::string& dataID) {
  lsScanLevels.clear();
  for (const CsvRow& row : CSVOnlineReader::ReadGSheet(dataID, sheetID)) {
    lsScanLevels.emplace_back(row);
  }
  Soft();
}

void GetTypeLevel::Soft() {
  for (const ScanLevel& level : lsScanLevels) {
    for (const Column& column : kColumns) (lsLevelType.*column.list).push_back(level.*column.cell);
  }
}

}  // namespace kestrum
