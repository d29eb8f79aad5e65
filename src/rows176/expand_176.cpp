#include "rows176/expand_176.h"

#include <cstdio>

#include "core/base/lotto_row.h"
#include "frame/screen_kit.h"
#include "rows176/hits_176.h"
#include "rows176/save_176.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace rows176 {

using namespace colours;

namespace {

constexpr BoxGeometry kListingBox{11, 4, 21, 33};
constexpr int kHeadingRow = 12, kLineColumn = 5;
constexpr int kFirstLineRow = 13, kPastLastLineRow = 21;

constexpr BoxGeometry kQuestionBox{16, 53, 20, 22};
constexpr int kQuestionRow = 17, kQuestionColumn = 54, kQuestionWidth = 22;

int& cell(Program& p, int row, int column) { return at(p.run.rowTable, row, column); }

// "    1 :" then " 12  43  21  20  49  24 ", 31 characters from column 5.
void printRowLine(Program& p, int screenRow, int n, int row) {
  char number[8];
  std::snprintf(number, sizeof number, "%5d :", n);
  printAt(p, screenRow, kLineColumn, p.ui.accentColour, kGrey, number);
  p.screen.color(p.ui.itemColour, kGrey);
  for (int c = 1; c <= kRowNumbers; ++c) {
    char field[8];
    std::snprintf(field, sizeof field, "%3d ", cell(p, row, c));
    p.screen.print(field);
  }
}

// Lists the rows eight to a page; false when the player left with Esc.
bool list176Rows(Program& p) {
  drawMenuBox(p, kListingBox);
  showStatusLine(p, kStatusEmpty);
  printAt(p, kHeadingRow, kLineColumn, kGrey, p.ui.accentColour, "   ABGEWICKELTE   6er  REIHEN    ");
  p.screen.color(p.ui.itemColour, kGrey);
  int line = kHeadingRow;
  for (int n = 1; n <= kRows176; ++n) {
    if (++line == kPastLastLineRow) {
      line = kFirstLineRow;
      showStatusLine(p, kStatusPageWait);
      if (waitKey(p) == keys::kEsc) return false;
    }
    printRowLine(p, line, n, listedRow(n));
  }
  return true;
}

bool askInQuestionBox(Program& p, const char* heading) {
  drawMessageBox(p, kQuestionBox);
  return askYesNoAt(p, kQuestionRow, kQuestionColumn, kQuestionWidth, heading);
}

}  // namespace

void build176Rows(Program& p) {
  p.run.pageFill = 1;
  Positions positions{};
  for (int k = 1; k <= kPositions; ++k) at(positions, k) = at(p.set.workNumbers, k);
  const Rows176Table rows = core::build176Rows(positions);
  for (int r = 1; r <= kRows176; ++r)
    for (int c = 1; c <= kRowNumbers; ++c) cell(p, r, c) = at(at(rows, r - 1), c - 1);
}

void expand176Rows(Program& p) {
  build176Rows(p);
  if (!list176Rows(p)) return;

  if (askInQuestionBox(p, "  S P E I C H E R N : ")) {
    save176Rows(p);
    eraseBox(p, kQuestionBox);
  }
  if (!askInQuestionBox(p, "  Test durchführen : ")) return;
  eraseBox(p, kQuestionBox);
  test176Rows(p);
}

}  // namespace rows176
