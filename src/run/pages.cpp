#include "run/pages.h"

#include "core/base/lotto_row.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace run {

using namespace colours;

namespace {

constexpr int kTitleRow = 10, kLeftColumn = 3, kInnerWidth = 32;

// Blanks in front of a row number so that its colon stands in column 10.
int numberIndent(int rowNumber) {
  if (rowNumber <= 9) return 4;
  if (rowNumber <= 99) return 3;
  if (rowNumber <= 999) return 2;
  if (rowNumber <= 9999) return 1;
  return 0;
}

}  // namespace

bool ReportWriter::takePage(Program& p) {
  RunState& r = p.run;
  for (int row = 1; row <= r.pageFill; ++row) {
    ++r.rowNumber;
    p.save.file.write(reportRowLine(r.rowNumber, &r.rowTable[static_cast<std::size_t>(row)][1]));
  }
  return true;
}

bool ScreenPager::takePage(Program& p) {
  RunState& r = p.run;
  drawMenuBox(p, {kTitleRow - 1, kLeftColumn, r.pageFill + 11, kInnerWidth});
  printAt(p, kTitleRow, kLeftColumn + 1, kGrey, p.ui.accentColour, "  AKPZEPTIERTE   6er   REIHEN   ");
  for (int row = 1; row <= r.pageFill; ++row) {
    ++r.rowNumber;
    p.screen.color(p.ui.accentColour, kGrey);
    p.screen.locate(kTitleRow + row, kLeftColumn + 1);
    p.screen.printChar(' ', numberIndent(r.rowNumber));
    p.screen.print(numberText(r.rowNumber) + ":");
    p.screen.color(p.ui.itemColour, kGrey);
    for (int k = 1; k <= kRowNumbers; ++k) {
      int x = r.rowTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)];
      p.screen.print((x <= 9 ? " " : "") + numberPrint(x));
    }
  }
  showStatusLine(p, kStatusPageWait);
  p.screen.color(p.ui.itemColour, kGrey);
  return waitKey(p) != keys::kEsc;
}

std::string reportRowLine(int rowNumber, const int* numbers) {
  std::string line = "\t" + numberPrint(rowNumber) + ":";
  for (int k = 0; k < kRowNumbers; ++k) line += "\t" + numberPrint(numbers[k]);
  return line + "\r\n";
}

}  // namespace run
