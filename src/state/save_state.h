#pragma once
// The report being written.
#include <string>

#include "state/text_files.h"

struct SaveState {
  int activeSave = 0;  // 1 full or reduced report, 176 the 176-row report
  std::string saveName;
  int reducedVersion = 0;
  std::string runTitle;
  std::string systemLabel;
  std::string guaranteeText;
  int savedRowCount = 0;
  ReportFile file;  // "file 1" while a report is open
};
