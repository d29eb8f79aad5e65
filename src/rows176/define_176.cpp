#include "rows176/define_176.h"

#include <array>

#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "rows176/expand_176.h"
#include "state/tables.h"

using namespace colours;

namespace {

constexpr int kPositions = 49;
constexpr int kFavourites = 9;

constexpr BoxGeometry kEntryLineBox{10, 53, 12, 20};
constexpr BoxGeometry kExpandQuestionBox{16, 23, 20, 32};
constexpr int kExpandQuestionRow = 17, kExpandQuestionColumn = 24, kExpandQuestionWidth = 32;

constexpr BoxGeometry kVersionBox{5, 52, 7, 21};
constexpr int kVersionRow = 6, kVersionLabelColumn = 55, kVersionFieldColumn = 69;
constexpr int kVersionFieldWidth = 3;
constexpr int kLowestVersion = 1, kHighestVersion = 999;


}  // namespace

void seedVersionGenerator(Program& p, int version) { p.random.seed(static_cast<float>(version)); }

int versionGenerator(Program& p) { return p.random.nextInt(kPositions); }

void layOutByMarks(Program& p) {
  int k = 0;
  for (int n = 1; n <= kPositions; ++n)
    if (at(p.ui.entryMarks, n) == 1) at(p.set.workNumbers, ++k) = n;
  for (int n = 1; n <= kPositions; ++n)
    if (at(p.ui.entryMarks, n) != 1) at(p.set.workNumbers, ++k) = n;
}

void layOutByVersion(Program& p, int version) {
  std::array<bool, kPositions + 1> drawn{};
  seedVersionGenerator(p, version);
  int k = 0;
  while (k < kPositions) {
    int x = versionGenerator(p);
    if (at(drawn, x)) continue;
    at(drawn, x) = true;
    at(p.set.workNumbers, ++k) = x;
  }
}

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
  } while (version < kLowestVersion || version > kHighestVersion);

  layOutByVersion(p, version);
  expand176Rows(p);
}
