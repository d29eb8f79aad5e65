#include "frame/number_entry.h"

#include <array>
#include <string>

#include "core/base/lotto_row.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;

namespace frame {

using namespace colours;

namespace {

constexpr BoxGeometry kGridBox{2, 53, 10, 20};
constexpr int kCountRow = 11, kCountLabelColumn = 54, kCountColumn = 60, kFieldColumn = 71;

std::string gridText(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

void drawGrid(Program& p, const std::array<int, 51>* marks) {
  drawMenuBox(p, kGridBox);
  for (int n = 1; n <= kHighestNumber; ++n) {
    bool marked = marks && at((*marks), n) == 1;
    if (marked)
      p.screen.color(kGrey, p.ui.itemColour);
    else
      p.screen.color(p.ui.itemColour, kGrey);
    printAt(p, gridRow(n), gridColumn(n), gridText(n));
  }
  p.screen.color(p.ui.itemColour, kGrey);
}

void enterInto(Program& p, std::array<int, 51>& marks, int count) {
  printAt(p, kCountRow, kCountLabelColumn, p.ui.accentColour, kGrey, "Menge:     Zahl:");
  int i = 1;
  while (i <= count) {
    int k = count - i + 1;
    p.screen.color(p.ui.accentColour, kGrey);
    printAt(p, kCountRow, kCountColumn, (k <= 9 ? " " : "") + numberText(k));
    int n = readNumber(p, {kCountRow, kFieldColumn, 2});
    if (n < 1 || n > kHighestNumber) continue;
    auto& mark = at(marks, n);
    if (mark == 1) {
      mark = 0;
      showGridNumber(p, n, p.ui.itemColour, kGrey, kHighestNumber);
      --i;
      continue;
    }
    mark = 1;
    showGridNumber(p, n, kGrey, p.ui.itemColour, kHighestNumber);
    p.screen.color(p.ui.itemColour, kGrey);
    ++i;
  }
}

}  // namespace

int gridRow(int n) { return 3 + (n - 1) / 7; }
int gridColumn(int n) { return 54 + 3 * ((n - 1) % 7); }

int digitsValue(const std::string& digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

std::string readDigits(Program& p, const Field& f) {
  for (;;) {
    std::string digits;
    int pos = 0;
    p.screen.locate(f.row, f.column);
    p.screen.printChar(' ', f.width);
    bool restart = false;
    for (;;) {
      printAt(p, f.row, f.column + pos, p.ui.itemColour + kBlink, kGrey, "_");
      auto key = p.console.readKey(p.screen, -1);
      p.ui.lastKey = key.value_or("");
      const std::string& k = p.ui.lastKey;
      if (k == "\r") break;
      if (k == "\x1b") {
        restart = true;
        break;
      }
      if (k.size() != 1 || k[0] < '0' || k[0] > '9') continue;
      printAt(p, f.row, f.column + pos, p.ui.itemColour, kGrey, k);
      digits += k;
      if (++pos >= f.width) break;
    }
    if (restart) continue;
    p.screen.color(p.ui.itemColour, kGrey);
    if (digits.empty() || digits == "00") continue;
    printAt(p, f.row, f.column - 1, numberPrint(digitsValue(digits)));
    return digits;
  }
}

int readNumber(Program& p, const Field& f) { return digitsValue(readDigits(p, f)); }

void drawEntryGrid(Program& p) {
  p.ui.entryMarks.fill(0);
  drawGrid(p, nullptr);
}

void drawMarkedGrid(Program& p) { drawGrid(p, &p.ui.numberMarks); }

void enterNumbers(Program& p, int count) { enterInto(p, p.ui.entryMarks, count); }

void enterMarkedNumbers(Program& p, int count) { enterInto(p, p.ui.numberMarks, count); }

void showGridNumber(Program& p, int n, int fg, int bg, int largest) {
  p.screen.color(fg, bg);
  if (n < 1 || n > largest) return;
  printAt(p, gridRow(n), gridColumn(n), gridText(n));
}

}  // namespace frame
