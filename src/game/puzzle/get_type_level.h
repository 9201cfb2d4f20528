#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/online_config/csv_online_reader.h"

namespace kestrum {

// One row of the level-type sheet.
struct ScanLevel {
  // Reads the fields in order, and stops silently at a cell that is missing or no whole number.
  explicit ScanLevel(const CsvRow& row);

  int boomLevel = 0;
  int CageLevel = 0;
  int Sleep = 0;
  int Egg = 0;
  int LockStandLevel = 0;
};

// The numbers of the levels of each type.
struct LevelType {
  std::vector<int> boomLevel;
  std::vector<int> cageLevel;
  std::vector<int> sleepLevel;
  std::vector<int> eggLevel;
  std::vector<int> lockStandLevel;
};

// An authoring tool that reads the level types from an online spreadsheet.
class GetTypeLevel final : public Component {
 public:
  // Blocks while it downloads sheet `sheetID` of the document `dataID`, then calls Soft.
  void LoadData(const std::string& dataID);
  // Appends the rows to `lsLevelType`, which is never cleared.
  void Soft();

  int sheetID = 0;
  std::vector<ScanLevel> lsScanLevels;
  LevelType lsLevelType;

  // Not used.
  std::string docID;
};

}  // namespace kestrum
