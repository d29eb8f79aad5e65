// FILTER option 1: a new system-number set, chosen over the hit balance of the current year.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/base/lotto_row.h"
#include "core/systems/filter_values.h"
#include "draws/draw_file.h"
#include "draws/hit_balance.h"
#include "filters/filter_options.h"
#include "filters/number_classes.h"
#include "filters/system_numbers.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;
using namespace draws;

namespace filters {

using namespace colours;

namespace {

constexpr int kSmallestSet = 8, kLargestSet = 15;
constexpr int kSizeRow = 3, kSizeLabelColumn = 9, kSizeColumn = 22;

constexpr int kBalanceYearRow = 20, kBalanceYearColumn = 21;

constexpr BoxGeometry kEntryBox{10, 53, 12, 20};

void discardSet(Program& p) {
  NumberSet& s = p.set;
  p.run.clearRowTable();
  s.workNumbers.fill(0);
  s.decadeCount.fill(0);
  s.endDigitCount.fill(0);
  s.systemNumbers.fill(0);
  s.evenCount = s.oddCount = s.lowCount = s.highCount = 0;
}

int askSetSize(Program& p) {
  for (;;) {
    printAt(p, kSizeRow, kSizeLabelColumn, p.ui.itemColour, kGrey, "Zahlenmenge:   ");
    int m = readNumber(p, {kSizeRow, kSizeColumn, 2});
    if (m >= kSmallestSet && m <= kLargestSet) return m;
  }
}

// The four-digit year of the system date names the current year's draw file.
std::string currentYearText(Program& p) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", p.console.now().year);
  std::string text = buf;
  return text.substr(text.size() - 4);
}

// The installer creates year files up to 2030 only; a later year (or any year whose file is
// simply not there yet) has had no draws, so it must not end the run. A missing draw directory
// and every other failure still go to the error handler.
void loadCurrentYear(Program& p) {
  namespace fs = std::filesystem;
  p.year.yearText = currentYearText(p);
  std::error_code ec;
  bool fileMissing = fs::symlink_status(currentFile(p, p.year.yearText), ec).type() == fs::file_type::not_found;
  if (fileMissing && fs::is_directory(p.currentDirectory, ec)) {
    parseDrawFile("", p.year);
    return;
  }
  loadDrawFile(p);
}

void showBalanceOfCurrentYear(Program& p) {
  showHitBalance(p);
  printAt(p, kBalanceYearRow, kBalanceYearColumn, kGrey, p.ui.accentColour, p.year.yearText);
}

}  // namespace

std::int32_t fullRowCountOf(int m) {
  return static_cast<std::int32_t>(static_cast<long long>(m) * (m - 1) * (m - 2) * (m - 3) * (m - 4) * (m - 5) / 720);
}

void storeSystemNumbers(Program& p, int m) {
  NumberSet& s = p.set;
  s.systemNumberCount = m;
  int k = 0;
  for (int x = 1; x <= kHighestNumber; ++x) {
    if (at(p.ui.numberMarks, x) != 1) continue;
    at(s.workNumbers, ++k) = x;
    countNumberClasses(p, x);
  }
  std::copy_n(s.workNumbers.begin() + 1, m, s.systemNumbers.begin() + 1);

  ProbabilityValues& v = p.values;
  v.evenValue = highestClassValue(s.evenCount);
  v.oddValue = highestClassValue(s.oddCount);
  v.lowValue = highestClassValue(s.lowCount);
  v.highValue = highestClassValue(s.highCount);
  for (std::size_t d = 0; d < s.decadeCount.size(); ++d) v.decadeValue[d] = highestClassValue(s.decadeCount[d]);
  for (std::size_t e = 0; e < s.endDigitCount.size(); ++e) v.endDigitValue[e] = highestClassValue(s.endDigitCount[e]);
}

void defineSystemNumbers(Program& p) {
  discardSet(p);
  showStatusLine(p, kStatusFullSystemRange);
  p.ui.numberMarks.fill(0);
  drawMarkedGrid(p);

  int m = askSetSize(p);

  loadCurrentYear(p);
  showBalanceOfCurrentYear(p);

  // Set before the player confirms: the menus show the row count of the size typed last.
  p.set.fullRowCount = fullRowCountOf(m);

  drawMenuBox(p, kEntryBox);
  showStatusLine(p, kStatusNumbersBelowTen);
  enterMarkedNumbers(p, m);

  if (!askYesNo(p, "    Lottozahlen   sichern   :")) return;
  storeSystemNumbers(p, m);
}

}  // namespace filters
