// UTILITY option 3 "Statistik": the hit balance of one year and its sums per number class.
#include <string>

#include "core/base/lotto_row.h"
#include "draws/hit_balance.h"
#include "draws/utility_options.h"
#include "draws/year_prompt.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace core;
using namespace state;

namespace draws {

using namespace console;

using namespace frame;

using namespace colours;

namespace {

constexpr int kPromptRow = 5;

constexpr BoxGeometry kTitleBox{9, 31, 11, 28};
constexpr int kTitleRow = 10, kTitleColumn = 32;

constexpr BoxGeometry kDecadeBox{12, 29, 21, 13};
constexpr int kDecadeFirstRow = 15, kDecadeNameColumn = 31, kDecadeSumColumn = 38;

constexpr BoxGeometry kParityBox{12, 45, 21, 16};
constexpr int kParityLabelColumn = 46, kParitySumColumn = 57;

constexpr BoxGeometry kEndDigitBox{9, 64, 21, 11};
constexpr int kEndDigitFirstRow = 11, kEndDigitLabelColumn = 66, kEndDigitSumColumn = 70;

// A heading across the first inner row of a box, in grey on the accent colour.
void showHeading(Program& p, const BoxGeometry& box, const std::string& text) {
  printAt(p, box.firstInner(), box.left + 1, kGrey, p.ui.accentColour, text);
}

int sumOf(const Program& p, int first, int last, int step) {
  int sum = 0;
  for (int x = first; x <= last; x += step) sum += at(p.year.numberHits, x);
  return sum;
}

void showDecades(Program& p) {
  drawMenuBox(p, kDecadeBox);
  showHeading(p, kDecadeBox, " Z E H N E R ");
  for (int d = 0; d <= 4; ++d) {
    int row = kDecadeFirstRow + d;
    printAt(p, row, kDecadeNameColumn, p.ui.itemColour, kGrey, at(p.ui.decadeNames, d) + " - ");
    printAt(p, row, kDecadeSumColumn, p.ui.accentColour, kGrey, numberPrint(sumOf(p, 10 * d, 10 * d + 9, 1)));
  }
}

void showParityAndHalves(Program& p) {
  struct Line {
    int row;
    const char* label;
    int first, last, step;
  };
  static constexpr Line kLines[] = {{15, "GERADE   -", 2, 48, 2},
                                    {16, "UNGERADE -", 1, 49, 2},
                                    {18, "1....24  -", 1, 24, 1},
                                    {19, "25...49  -", 25, 49, 1}};
  drawMenuBox(p, kParityBox);
  showHeading(p, kParityBox, "****************");
  for (const Line& l : kLines) printAt(p, l.row, kParityLabelColumn, p.ui.itemColour, kGrey, l.label);
  for (const Line& l : kLines)
    printAt(p, l.row, kParitySumColumn, p.ui.accentColour, kGrey, numberPrint(sumOf(p, l.first, l.last, l.step)));
}

void showEndDigits(Program& p) {
  drawMenuBox(p, kEndDigitBox);
  showHeading(p, kEndDigitBox, " ENDZIFFER ");
  for (int e = 0; e <= 9; ++e) {
    int row = kEndDigitFirstRow + e;
    printAt(p, row, kEndDigitLabelColumn, p.ui.itemColour, kGrey, numberPrint(e) + "-");
    printAt(p, row, kEndDigitSumColumn, p.ui.accentColour, kGrey, numberPrint(sumOf(p, e, kHighestNumber, 10)));
  }
}

}  // namespace

void showDrawStatistics(Program& p) {
  showStatusLine(p, kStatusEnterYear);
  askYear(p, kPromptRow, p.ui.itemColour, kGrey);

  drawMessageBox(p, kTitleBox);
  printAt(p, kTitleRow, kTitleColumn, p.ui.accentColour, kGrey, "   S T A T I S T I K  " + p.year.yearText + "  ");
  showHitBalance(p);
  showDecades(p);
  showParityAndHalves(p);
  showEndDigits(p);

  showStatusLine(p, kStatusMainMenu);
  waitKey(p);
}

}  // namespace draws
