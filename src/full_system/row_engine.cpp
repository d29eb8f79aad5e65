#include "full_system/row_engine.h"

#include <algorithm>

#include "frame/number_entry.h"
#include "frame/screen_kit.h"
#include "full_system/row_viewer.h"
#include "state/print_form.h"

using namespace colours;
using namespace run_screen;

namespace {

constexpr BoxGeometry kRunBox{2, 10, 7, 3, 6, 23};
constexpr int kLabelColumn = 11;
constexpr int kStopLevel = 7;

// The classes counted for the positions of the candidate that have passed.
struct ClassCounts {
  int low = 0, high = 0;
  std::array<int, 5> decade{};
  std::array<int, 10> endDigit{};
  int even = 0, odd = 0;
};

// The enumeration with its private run state: indices, the candidate and the class counts.
class Enumeration {
 public:
  Enumeration(Program& p, RowAcceptor& acceptor)
      : p_(p), acceptor_(acceptor), n_(std::min(p.set.systemNumberCount, 49)),
        values_(p.values), even_(p.parityFlags[kEvenRow]), odd_(p.parityFlags[kOddRow]) {}

  void run() {
    RunState& r = p_.run;
    r.checkLevel = 1;
    rowIndex_[0] = 0;
    rowIndex_[1] = 0;
    int position = 1;
    for (;;) {
      // Advance the position; an exhausted one hands back to the one before it.
      ++rowIndex_[position];
      if (position == 1) showSearched();
      if (rowIndex_[position] > n_ - 6 + position) {
        if (position == 1) return;
        r.checkLevel = position - 1;
        releasePosition(position - 1);
        --position;
        continue;
      }
      row_[position] = p_.set.workNumbers[static_cast<std::size_t>(rowIndex_[position])];
      if (position < 6) {
        rowIndex_[position + 1] = rowIndex_[position];
        ++position;
        continue;
      }
      // A complete candidate: the one keyboard poll, then the check from checkLevel on.
      if (auto key = p_.console.pollKey(p_.screen); key && *key == keys::kEsc) return;
      if (checkFrom(r.checkLevel)) {
        acceptor_.accept(p_, row_);
        if (r.checkLevel == kStopLevel) return;
        releasePosition(6);
      }
      position = r.checkLevel;
    }
  }

 private:
  // Checks the candidate from position `level` on. A failing position is not counted and
  // leaves checkLevel there; a passing one stays counted.
  bool checkFrom(int level) {
    RunState& r = p_.run;
    for (;; ++level) {
      r.checkLevel = level;
      if (!countPosition(row_[level])) return false;
      if (level >= p_.numbersPerRow) return true;
    }
  }

  // Counts one number into its classes; on the first class that overflows every count made
  // for it is taken back.
  bool countPosition(int x) {
    const int d = x / 10, e = x - 10 * d;
    const bool high = x >= 25;
    int& half = high ? counts_.high : counts_.low;
    if (++half > (high ? values_.highValue : values_.lowValue)) {
      --half;
      return false;
    }
    if (++counts_.decade[d] > values_.decadeValue[d]) {
      --counts_.decade[d];
      --half;
      return false;
    }
    if (++counts_.endDigit[e] > values_.endDigitValue[e]) {
      --counts_.endDigit[e];
      --counts_.decade[d];
      --half;
      return false;
    }
    const int even = even_[static_cast<std::size_t>(x)], odd = odd_[static_cast<std::size_t>(x)];
    counts_.even += even;
    if (counts_.even > values_.evenValue) {
      counts_.even -= even;
      --counts_.endDigit[e];
      --counts_.decade[d];
      --half;
      return false;
    }
    counts_.odd += odd;
    if (counts_.odd > values_.oddValue) {
      counts_.odd -= odd;
      // The even count stays as the check leaves it: a number is never both even and odd.
      --counts_.endDigit[e];
      --counts_.decade[d];
      --half;
      return false;
    }
    return true;
  }

  void releasePosition(int position) {
    const int x = row_[position], d = x / 10, e = x - 10 * d;
    --counts_.decade[d];
    --counts_.endDigit[e];
    counts_.even -= even_[static_cast<std::size_t>(x)];
    counts_.odd -= odd_[static_cast<std::size_t>(x)];
    if (x > 24)
      --counts_.high;
    else
      --counts_.low;
    p_.run.inRowMark[static_cast<std::size_t>(x)] = 0;
  }

  // The value behind "Durchgesucht:": it reaches n when the first index runs out.
  void showSearched() {
    printRunCount(p_, kSearchedRow, kValueColumn, rowIndex_[1] + 4);
    p_.screen.printBytes("Zahlen");
  }

  Program& p_;
  RowAcceptor& acceptor_;
  const int n_;
  const ProbabilityValues& values_;
  const std::array<int, 50>& even_;
  const std::array<int, 50>& odd_;
  std::array<int, 8> rowIndex_{};
  CandidateRow row_{};
  ClassCounts counts_;
};

// The full system keeps every row that passes.
class FullSystemAcceptor : public RowAcceptor {
 public:
  void accept(Program& p, const CandidateRow& row) override {
    RunState& r = p.run;
    for (int k = 1; k <= 6; ++k) {
      const auto x = static_cast<std::size_t>(row[static_cast<std::size_t>(k)]);
      ++r.numberFrequency[x];
      r.inRowMark[x] = 1;
    }
    if (r.testMode == 1) classifyHits(p);
    ++r.acceptedCount;
    printRunCount(p, kCountRow, kValueColumn, r.acceptedCount);
    putPageRow(p, row);
  }
};

}  // namespace

void printRunCount(Program& p, int row, int column, int value) {
  // Digits by hand: this runs once per accepted row.
  char buf[16];
  char* end = buf + sizeof buf;
  char* at = end;
  *--at = ' ';
  unsigned v = value < 0 ? static_cast<unsigned>(-static_cast<long long>(value)) : static_cast<unsigned>(value);
  do {
    *--at = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  *--at = value < 0 ? '-' : ' ';
  p.screen.locate(row, column);
  p.screen.printBytes(std::string_view(at, static_cast<std::size_t>(end - at)));
}

void drawRunStatus(Program& p) { showStatusLine(p, 8); }

void drawRunBox(Program& p, bool withMenuName) {
  drawMenuBox(p, kRunBox);
  drawMarkedGrid(p);
  const int item = p.ui.itemColour, accent = p.ui.accentColour;
  if (withMenuName) printAt(p, 1, 15, item, kGrey, "VOLLSYSTEM");
  printAt(p, 3, kLabelColumn, item, kGrey, "System      :");
  p.screen.color(accent, kGrey);
  p.screen.print(numberPrint(p.set.systemNumberCount) + "Zahlen");
  printAt(p, 4, kLabelColumn, item, kGrey, "Vollreihen  :");
  p.screen.color(accent, kGrey);
  p.screen.print(numberPrint(p.set.fullRowCount));
  printAt(p, kCountRow, kLabelColumn, item, kGrey, "Akpzeptiert :");
  printAt(p, kSearchedRow, kLabelColumn, "Durchgesucht:");
  p.screen.color(accent, kGrey);
}

void resetRunOutputs(Program& p) {
  RunState& r = p.run;
  r.clearRowTable();
  r.hitClassCount.fill(0);
  r.numberFrequency.fill(0);
  r.inRowMark.fill(0);
  r.acceptedCount = 0;
  r.pageFill = 1;
}

void enumerateRows(Program& p, RowAcceptor& acceptor) { Enumeration(p, acceptor).run(); }

void putPageRow(Program& p, const CandidateRow& row) {
  RunState& r = p.run;
  auto& page = r.rowTable[static_cast<std::size_t>(r.pageFill)];
  for (int k = 1; k <= 6; ++k) page[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(k)];
  if (r.pageFill == 10 && r.showRows == 1) {
    showPage(p);
    r.pageFill = 0;
    p.screen.color(p.ui.accentColour, kGrey);
    if (r.checkLevel == kStopLevel) return;
  }
  // Counting only, the buffer stops at its last row, which every further row overwrites.
  if (r.pageFill < 10) ++r.pageFill;
}

void finishRun(Program& p, int producedCount) {
  RunState& r = p.run;
  if (r.pageFill > 1 && r.showRows == 1 && producedCount > 0) {
    --r.pageFill;
    showPage(p);
    showStatusLine(p, 4);
  }
  p.screen.color(p.ui.accentColour, kGrey);
  printRunCount(p, kCountRow, kValueColumn, producedCount);
  if (producedCount == 0) showNoSolution(p);
}

void classifyHits(Program& p) {
  RunState& r = p.run;
  int hits = 0;
  for (int k = 1; k <= 6; ++k) hits += r.inRowMark[static_cast<std::size_t>(r.testNumbers[static_cast<std::size_t>(k)])] == 1;
  const bool bonus = r.inRowMark[static_cast<std::size_t>(r.testNumbers[7])] == 1;
  int hitClass = hits;
  if (hits == 3 && bonus) hitClass = 7;
  if (hits == 5 && bonus) hitClass = 8;
  ++r.hitClassCount[static_cast<std::size_t>(hitClass)];
}

void runFullSystem(Program& p) {
  drawRunStatus(p);
  drawRunBox(p, true);
  p.run.rowNumber = 0;
  if (p.set.systemNumberCount == 0) {
    beep(p);
    return;
  }
  resetRunOutputs(p);
  FullSystemAcceptor acceptor;
  enumerateRows(p, acceptor);
  finishRun(p, p.run.acceptedCount);
}
