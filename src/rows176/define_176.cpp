#include "rows176/define_176.h"

#include "core/rows176_system.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "rows176/expand_176.h"

using namespace colours;

namespace {

constexpr BoxGeometry kEntryLineBox{10, 53, 12, 11, 11, 20};
constexpr BoxGeometry kExpandQuestionBox{16, 23, 20, 17, 19, 32};
constexpr int kExpandQuestionRow = 17, kExpandQuestionColumn = 24, kExpandQuestionWidth = 32;

constexpr BoxGeometry kVersionBox{5, 52, 7, 6, 6, 21};
constexpr int kVersionRow = 6, kVersionLabelColumn = 55, kVersionFieldColumn = 69;
constexpr int kVersionFieldWidth = 3;

constexpr int kStatusFavourites = 9;  // " Zahlen unter 10 mit <ENTER> bestätigen ..."
constexpr int kStatusVersions = 7;    // " Mögliche Versionen: 1 ... 999"

void putPositions(Program& p, const Positions& at) {
  for (int k = 1; k <= kPositions; ++k) p.set.workNumbers[static_cast<std::size_t>(k)] = at[static_cast<std::size_t>(k)];
}

}  // namespace

void layOutByMarks(Program& p) { putPositions(p, layOutByMarks(p.ui.entryMarks)); }

void layOutByVersion(Program& p, int version) { putPositions(p, layOutByVersion(p.random, version)); }

void defineByHand(Program& p) {
  showStatusLine(p, kStatusFavourites);
  p.screen.color(p.ui.itemColour, kGrey);
  p.ui.entryMarks.fill(0);
  p.run.clearRowTable();
  p.set.workNumbers.fill(0);

  p.ui.entryCount = kFavourites;
  drawEntryGrid(p);
  drawMenuBox(p, kEntryLineBox);
  enterNumbers(p);

  drawMessageBox(p, kExpandQuestionBox);
  p.ui.chooserHeading = " 176  Reihensystem  Abwickeln :";
  askYesNoAt(p, kExpandQuestionRow, kExpandQuestionColumn, kExpandQuestionWidth);
  if (p.ui.chooserAnswer == 0) return;
  eraseBox(p, kExpandQuestionBox);

  layOutByMarks(p);
  expand176Rows(p);
}

void defineByVersion(Program& p) {
  long long version = 0;
  do {
    showStatusLine(p, kStatusVersions);
    drawMenuBox(p, kVersionBox);
    printAt(p, kVersionRow, kVersionLabelColumn, p.ui.itemColour, kGrey, " Version ");
    p.ui.fieldWidth = kVersionFieldWidth;
    readNumberField(p, kVersionRow, kVersionFieldColumn);
    version = entryValue(p);
    p.save.reducedVersion = static_cast<int>(version);
  } while (version < kLowestLayoutVersion || version > kHighestLayoutVersion);

  layOutByVersion(p, static_cast<int>(version));
  expand176Rows(p);
}
