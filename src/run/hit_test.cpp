#include "run/hit_test.h"

#include "core/base/lotto_row.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace run {

using namespace colours;

namespace {

constexpr BoxGeometry kTestBox{12, 18, 17, 56};
constexpr int kEntryRow = 13, kFirstFieldColumn = 35, kBonusLabelColumn = 55, kBonusFieldColumn = 59;
constexpr int kTestNumberDigits = 2;
constexpr int kResultRow = 15, kResultColumn = 19, kCountRow = 16;

// Reads one test number into its field until it is 1-49 and not typed already.
int readTestNumber(Program& p, int column, bool bonus) {
  for (;;) {
    if (bonus) printAt(p, kEntryRow, kBonusLabelColumn, p.ui.accentColour, kGrey, "Zz.");
    const int x = readNumber(p, {kEntryRow, column, kTestNumberDigits});
    if (x >= 1 && x <= kHighestNumber && p.ui.numberMarks[static_cast<std::size_t>(x)] != 1) return x;
  }
}

void enterTestNumbers(Program& p) {
  RunState& r = p.run;
  printAt(p, kEntryRow, 20, p.ui.accentColour, kGrey, "TEST ZAHLEN:");
  for (int k = 1; k <= kRowNumbers; ++k)
    p.ui.numberMarks[static_cast<std::size_t>(readTestNumber(p, kFirstFieldColumn + 3 * (k - 1), false))] = 1;
  r.testNumbers[7] = readTestNumber(p, kBonusFieldColumn, true);
  int k = 1;
  for (int x = 1; x <= kHighestNumber; ++x)
    if (p.ui.numberMarks[static_cast<std::size_t>(x)] == 1) r.testNumbers[static_cast<std::size_t>(k++)] = x;
}

void restoreSystemMarks(Program& p) {
  p.ui.numberMarks.fill(0);
  for (int k = 1; k <= p.set.systemNumberCount; ++k)
    p.ui.numberMarks[static_cast<std::size_t>(p.set.systemNumbers[static_cast<std::size_t>(k)])] = 1;
  p.ui.numberMarks[0] = 0;
}

void showHitCounts(Program& p) {
  printAt(p, kResultRow, kResultColumn, kGrey, p.ui.accentColour,
          " 6....5z.....5.....4.....3z.....3.....2.....1.....0.....");
  p.screen.color(p.ui.itemColour, kGrey);
  for (int hitClass = 8; hitClass >= 0; --hitClass)
    printAt(p, kCountRow, hitColumns[static_cast<std::size_t>(hitClass)],
            numberText(p.run.hitClassCount[static_cast<std::size_t>(hitClass)]));
}

}  // namespace

void runRowTest(Program& p, RunOutcome (*runSystem)(Program&)) {
  drawMenuBox(p, kTestBox);
  showStatusLine(p, kStatusNoNumberNoWin);
  drawMarkedGrid(p);
  p.ui.numberMarks.fill(0);
  p.run.testNumbers.fill(0);
  p.run.hitClassCount.fill(0);
  enterTestNumbers(p);
  restoreSystemMarks(p);
  p.run.testMode = 1;
  if (runSystem(p).produced == 0) return;
  showHitCounts(p);
  showStatusLine(p, kStatusBonusSaturdayKey);
  waitKey(p);
}

}  // namespace run
