#include "rows176/hits_176.h"

#include "core/base/lotto_row.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "rows176/expand_176.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace rows176 {

using namespace colours;

const std::array<std::string, 9> hitClassLabels = {" 6", " 5z", " 5", " 4", " 3z", " 3", " 2", " 1", " 0"};
const std::array<int, 9> hitClassOrder = {6, 8, 5, 4, 7, 3, 2, 1, 0};

namespace {

constexpr int kThreeWithBonus = 7, kFiveWithBonus = 8;
constexpr int kBonus = 7;  // testNumbers[7]

constexpr int kPromptRow = 24, kPromptColumn = 24;

constexpr BoxGeometry kEntryLineBox{10, 53, 12, 20};
constexpr int kBonusRow = 11, kBonusLabelColumn = 54, kBonusFieldColumn = 68, kBonusFieldWidth = 2;

constexpr BoxGeometry kResultBox{10, 41, 21, 9};
constexpr int kResultTitleRow = 11, kFirstResultRow = 12, kLabelColumn = 42, kCountColumn = 46;

constexpr BoxGeometry kAgainBox{15, 57, 19, 17};
constexpr int kAgainRow = 16, kAgainColumn = 58, kAgainWidth = 17;

bool isTestNumber(const Program& p, long long n) {
  for (int i = 1; i <= kRowNumbers; ++i)
    if (at(p.run.testNumbers, i) == n) return true;
  return false;
}

void enterTestNumbers(Program& p) {
  showStatusLine(p, kStatusEmpty);
  printAt(p, kPromptRow, kPromptColumn, "Geben Sie Ihre Testzahlen ein");
  drawEntryGrid(p);
  drawMenuBox(p, kEntryLineBox);
  enterNumbers(p, kRowNumbers);
  int i = 0;
  for (int n = 1; n <= kHighestNumber; ++n)
    if (at(p.ui.entryMarks, n) == 1) at(p.run.testNumbers, ++i) = n;
}

// 0 means no bonus number; one of the test numbers is refused with a beep.
void enterBonusNumber(Program& p) {
  for (;;) {
    printAt(p, kBonusRow, kBonusLabelColumn, p.ui.accentColour, kGrey, " Zusatzzahl :       ");
    int b = readNumber(p, {kBonusRow, kBonusFieldColumn, kBonusFieldWidth});
    if (b > kHighestNumber) continue;
    showStatusLine(p, kStatusEmpty);
    if (isTestNumber(p, b)) {
      beep(p);
      continue;
    }
    p.run.testNumbers[kBonus] = b;
    return;
  }
}

void drawResultBox(Program& p) {
  drawMenuBox(p, kResultBox);
  p.screen.color(p.ui.accentColour, kGrey);
  for (std::size_t i = 0; i < hitClassLabels.size(); ++i)
    printAt(p, kFirstResultRow + static_cast<int>(i), kLabelColumn, hitClassLabels[i] + ":");
  printAt(p, kResultTitleRow, kLabelColumn, kGrey, p.ui.accentColour, " T E S T ");
  p.screen.color(p.ui.itemColour, kGrey);
}

void showHitCounts(Program& p) {
  for (std::size_t i = 0; i < hitClassOrder.size(); ++i)
    printAt(p, kFirstResultRow + static_cast<int>(i), kCountColumn,
            numberPrint(at(p.run.hitClassCount, hitClassOrder[i])));
}

}  // namespace

void count176Hits(Program& p) {
  std::array<std::array<bool, 51>, kRows176 + 1> rowHasNumber{};
  for (int r = 1; r <= kRows176; ++r)
    for (int c = 1; c <= kRowNumbers; ++c) at(rowHasNumber, r, at(p.run.rowTable, r, c)) = true;

  p.run.hitClassCount.fill(0);
  const int bonus = p.run.testNumbers[kBonus];
  for (int r = 1; r <= kRows176; ++r) {
    const auto& has = at(rowHasNumber, r);
    int h = 0;
    for (int i = 1; i <= kRowNumbers; ++i)
      if (at(has, at(p.run.testNumbers, i))) ++h;
    // Number 0 stands in no row, so without a bonus number classes 7 and 8 stay empty.
    bool withBonus = bonus != 0 && at(has, bonus);
    if (withBonus && h == 3) h = kThreeWithBonus;
    if (withBonus && h == 5) h = kFiveWithBonus;
    ++at(p.run.hitClassCount, h);
  }
}

void test176Rows(Program& p) {
  for (;;) {
    enterTestNumbers(p);
    enterBonusNumber(p);
    drawResultBox(p);
    count176Hits(p);
    showHitCounts(p);

    drawMessageBox(p, kAgainBox);
    if (!askYesNoAt(p, kAgainRow, kAgainColumn, kAgainWidth, " Noch ein Test : ", kStatusBonusSaturday)) return;
    eraseBox(p, kAgainBox);
    p.ui.entryMarks.fill(0);
  }
}

}  // namespace rows176
