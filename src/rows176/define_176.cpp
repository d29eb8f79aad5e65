#include "rows176/define_176.h"

#include "core/systems/rows176_system.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "rows176/expand_176.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace rows176 {

using namespace colours;

namespace {

constexpr BoxGeometry kEntryLineBox{10, 53, 12, 20};
constexpr BoxGeometry kExpandQuestionBox{16, 23, 20, 32};
constexpr int kExpandQuestionRow = 17, kExpandQuestionColumn = 24, kExpandQuestionWidth = 32;

constexpr BoxGeometry kVersionBox{5, 52, 7, 21};
constexpr int kVersionRow = 6, kVersionLabelColumn = 55, kVersionFieldColumn = 69;
constexpr int kVersionFieldWidth = 3;

void putPositions(Program& p, const Positions& positions) {
  for (int k = 1; k <= kPositions; ++k) at(p.set.workNumbers, k) = at(positions, k);
}

}  // namespace

void layOutByMarks(Program& p) { putPositions(p, core::layOutByMarks(p.ui.entryMarks)); }

void layOutByVersion(Program& p, int version) { putPositions(p, core::layOutByVersion(p.random, version)); }

void defineByHand(Program& p) {
  showStatusLine(p, kStatusNumbersBelowTen);
  p.screen.color(p.ui.itemColour, kGrey);
  p.ui.entryMarks.fill(0);
  p.run.clearRowTable();
  p.set.workNumbers.fill(0);

  drawEntryGrid(p);
  drawMenuBox(p, kEntryLineBox);
  enterNumbers(p, kFavourites);

  drawMessageBox(p, kExpandQuestionBox);
  if (!askYesNoAt(p, kExpandQuestionRow, kExpandQuestionColumn, kExpandQuestionWidth,
                  " 176  Reihensystem  Abwickeln :"))
    return;
  eraseBox(p, kExpandQuestionBox);

  layOutByMarks(p);
  expand176Rows(p);
}

void defineByVersion(Program& p) {
  int version = 0;
  do {
    showStatusLine(p, kStatusVersions999);
    drawMenuBox(p, kVersionBox);
    printAt(p, kVersionRow, kVersionLabelColumn, p.ui.itemColour, kGrey, " Version ");
    version = readNumber(p, {kVersionRow, kVersionFieldColumn, kVersionFieldWidth});
    p.save.reducedVersion = version;
  } while (version < kLowestLayoutVersion || version > kHighestLayoutVersion);

  layOutByVersion(p, version);
  expand176Rows(p);
}

}  // namespace rows176
