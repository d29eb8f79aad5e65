// FILTER options 2-5: the probability values of the decades, even/odd, end digits and halves.
// Each screen shows per class the system numbers it holds (VORHANDEN), the value in force
// (WERT ALT) and asks one digit per class (WERT NEU); the values are stored only on Ja.
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "core/systems/filter_values.h"
#include "filters/filter_options.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace filters {

using namespace colours;

namespace {

constexpr BoxGeometry kValueBox{13, 18, 21, 58};
constexpr int kTitleRow = 14, kTitleColumn = 19;
constexpr int kCountRow = 16, kOldRow = 18, kFieldRow = 20;
constexpr int kParkRow = 23, kParkColumn = 3;

constexpr int kBlinkingCursor = kGrey + kBlink;

void drawValueFrame(Program& p) {
  drawMarkedGrid(p);
  showStatusLine(p, kStatusValueRange);
}

// Steps 1-2 of every screen: false (after the message) when no set exists.
bool openValueScreen(Program& p) {
  if (!p.set.exists()) {
    showNoSystemNumbers(p);
    return false;
  }
  drawValueFrame(p);
  return true;
}

void drawValueBox(Program& p, const char* title) {
  drawMenuBox(p, kValueBox);
  printAt(p, kTitleRow, kTitleColumn, kGrey, kBlack, title);
}

// The new value of one class: 0 without input when the class holds no system number, else the
// first digit within the class's bounds.
int readClassValue(Program& p, int column, int count, int cursorFg, bool parkCursor) {
  if (count == 0) {
    printAt(p, kFieldRow, column, kGrey, p.ui.itemColour, "0");
    return 0;
  }
  for (;;) {
    printAt(p, kFieldRow, column, cursorFg, p.ui.itemColour, "_");
    if (parkCursor) p.screen.locate(kParkRow, kParkColumn);
    const int v = waitDigitKey(p);
    if (v <= highestClassValue(count)) {
      printAt(p, kFieldRow, column, kGrey, p.ui.itemColour, std::to_string(v));
      return v;
    }
  }
}

// A family whose values sum below a row's size admits no row at all.
bool sumReachesRow(Program& p, int sum) {
  if (familyAdmitsRows(sum)) return true;
  showValueSumTooSmall(p);
  showStatusLine(p, kStatusValueRange);
  return false;
}

bool confirmValues(Program& p) { return askYesNo(p, "   W e r t e    s i c h e r n  : "); }

// The decade and end-digit screens: one column of the header per class.
struct ColumnForm {
  const char* title;
  int labelColumn;
  const char* countLabel;
  const char* oldLabel;
  const char* newLabel;
  int firstColumn, step;
  bool parkCursor;
};

// clang-format off
constexpr ColumnForm kDecadeForm{" WAHRSCHEINLICHKEITS-WERT EINSTELLUNG  FÜR  ZEHNER-ZAHLEN ",
                                 20, " VORHANDEN ", " WERT ALT ", " WERT NEU ", 34, 10, true};
constexpr ColumnForm kEndDigitForm{" WAHRSCHEINLICHKEITS-WERT   EINSTELLUNG   FÜR  ENDZIFFERN ",
                                   19, "VORHAND. ", "WERT ALT ", "WERT NEU ", 30, 5, false};
// clang-format on

template <std::size_t N>
void askColumnValues(Program& p, const ColumnForm& f, const std::string& header, const std::array<int, N>& counts,
                     std::array<int, 10>& values) {
  std::array<int, N> fresh{};
  do {
    drawValueBox(p, f.title);
    printAt(p, kCountRow, f.labelColumn, kGrey, p.ui.itemColour, f.countLabel);
    printAt(p, kOldRow, f.labelColumn, p.ui.accentColour, kGrey, f.oldLabel + header);
    for (std::size_t i = 0; i < N; ++i) {
      int c = f.firstColumn + f.step * static_cast<int>(i);
      printAt(p, kCountRow, c - 1, kGrey, p.ui.itemColour, numberPrint(counts[i]));
      printAt(p, kOldRow, c, std::to_string(values[i] % 10));
    }
    printAt(p, kFieldRow, f.labelColumn, p.ui.itemColour, kGrey, f.newLabel + header);
    for (std::size_t i = 0; i < N; ++i)
      fresh[i] =
          readClassValue(p, f.firstColumn + f.step * static_cast<int>(i), counts[i], kBlinkingCursor, f.parkCursor);
  } while (!sumReachesRow(p, std::accumulate(fresh.begin(), fresh.end(), 0)));
  if (confirmValues(p)) std::copy(fresh.begin(), fresh.end(), values.begin());
}

// The even/odd and 1-24/25-49 screens: two halves side by side, the second drawn only after
// the first value has been entered.
struct HalfForm {
  int labelColumn, countColumn;
  const char* oldLabel;
  const char* newLabel;
  int fieldColumn;
  int cursorFg;
};

struct PairForm {
  const char* title;
  HalfForm first, second;
  bool restartWholeOption;  // after a failed sum check: the grid and status line as well
};

constexpr PairForm kParityForm{" WAHRSCHEINLICHKEITS-WERT   EINSTELLUNG  FÜR  GE/UNGERADE ",
                               {20, 36, "GERADE  WERT ALT", "GERADE  WERT NEU", 37, kGrey},
                               {52, 70, "UNGERADE  WERT ALT", "UNGERADE  WERT NEU", 71, kBlinkingCursor},
                               true};
constexpr PairForm kHalfForm{" WAHRSCHEINLICHKEITS-WERT  EINSTELLUNG  FÜR  1-24 / 25-49 ",
                             {20, 36, " 1-24 WERT  ALT ", " 1-24 WERT  NEU ", 37, kBlinkingCursor},
                             {52, 69, " 25-49 WERT  ALT ", " 25-49 WERT  NEU ", 70, kBlinkingCursor},
                             false};

int askHalf(Program& p, const HalfForm& f, int count, int oldValue) {
  printAt(p, kCountRow, f.labelColumn, kGrey, p.ui.itemColour, " VORHANDEN ");
  printAt(p, kCountRow, f.countColumn, numberPrint(count));
  printAt(p, kOldRow, f.labelColumn, p.ui.accentColour, kGrey, f.oldLabel + numberPrint(oldValue));
  printAt(p, kFieldRow, f.labelColumn, p.ui.itemColour, kGrey, f.newLabel);
  return readClassValue(p, f.fieldColumn, count, f.cursorFg, false);
}

void askPairValues(Program& p, const PairForm& f, int firstCount, int secondCount, int& firstValue, int& secondValue) {
  int first = 0, second = 0;
  for (;;) {
    drawValueBox(p, f.title);
    first = askHalf(p, f.first, firstCount, firstValue);
    second = askHalf(p, f.second, secondCount, secondValue);
    if (sumReachesRow(p, first + second)) break;
    if (f.restartWholeOption) drawValueFrame(p);
  }
  if (!confirmValues(p)) return;
  firstValue = first;
  secondValue = second;
}

}  // namespace

void setDecadeValues(Program& p) {
  if (!openValueScreen(p)) return;
  askColumnValues(p, kDecadeForm, p.ui.decadeHeader, p.set.decadeCount, p.values.decadeValue);
}

void setParityValues(Program& p) {
  if (!openValueScreen(p)) return;
  askPairValues(p, kParityForm, p.set.evenCount, p.set.oddCount, p.values.evenValue, p.values.oddValue);
}

void setEndDigitValues(Program& p) {
  if (!openValueScreen(p)) return;
  askColumnValues(p, kEndDigitForm, p.ui.endDigitHeader, p.set.endDigitCount, p.values.endDigitValue);
}

void setHalfValues(Program& p) {
  if (!openValueScreen(p)) return;
  askPairValues(p, kHalfForm, p.set.lowCount, p.set.highCount, p.values.lowValue, p.values.highValue);
}

}  // namespace filters
