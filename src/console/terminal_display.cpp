#include "console/terminal_display.h"

#include <algorithm>
#include <ctime>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "console/cp437.h"

namespace console {

long long monotonicMs(bool coarse) {
  timespec t{};
  clock_gettime(coarse ? CLOCK_MONOTONIC_COARSE : CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

TerminalDisplay::TerminalDisplay() {
  if (has_colors() && start_color() == OK) {
    depth_ = colourDepthOf(true, COLORS, COLOR_PAIRS);
    // Pair 0 is grey on black: say so, so that it never falls back to the terminal's own
    // default colours (a light theme would turn the whole screen around).
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int pair = 1; pair < pairCount(depth_); ++pair) {
      PairColours c = pairColours(pair);
      init_pair(static_cast<short>(pair), static_cast<short>(cursesColour(c.fg)),
                static_cast<short>(cursesColour(c.bg)));
    }
  }
  curs_set(0);
}

bool TerminalDisplay::presentDue() { return monotonicMs(true) - lastShown_ >= kShowEveryMs; }

void TerminalDisplay::beep() { ::beep(); }

void TerminalDisplay::redrawAll(const Screen& s) {
  fresh_ = true;
  const bool noticeShown = tooSmall_;
  tooSmall_ = false;  // a notice is drawn anew for the new size
  clearok(stdscr, TRUE);
  show(s);
  if (noticeShown && !tooSmall_) dropTypeahead();
}

// Keys typed while the notice showed were typed blind: none of them is acted on once the
// screen is back (not even one the program had not read yet, such as an Esc during a run).
void TerminalDisplay::dropTypeahead() { flushinp(); }

void TerminalDisplay::show(const Screen& s) {
  lastShown_ = monotonicMs(true);
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  if (rows < kLeastRows || cols < kScreenColumns) {
    if (!tooSmall_) showSizeNotice(rows, cols);
    return;
  }
  if (tooSmall_) {
    tooSmall_ = false;
    fresh_ = true;
    erase();
    dropTypeahead();
  }
  const bool cursor = s.cursorShown() && s.row() >= 1 && s.row() <= std::min(rows, kScreenRows);
  if (!fresh_ && s.version() == shownVersion_ && !cursor && !cursorOn_) return;
  // At 80 x 24 the bottom border row is left out; nothing else is ever drawn on it.
  const int visibleRows = std::min(rows, kScreenRows);
  for (int r = 1; r <= visibleRows; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) {
      const ScreenCell& cell = s.cell(r, c);
      ScreenCell& shown = shown_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      if (!fresh_ && shown == cell) continue;
      drawCell(r, c, cell);
      shown = cell;
    }
  fresh_ = false;
  shownVersion_ = s.version();
  if (cursor != cursorOn_) {
    curs_set(cursor ? 1 : 0);
    cursorOn_ = cursor;
  }
  if (cursor) move(s.row() - 1, std::min(s.column(), kScreenColumns) - 1);
  refresh();
}

void TerminalDisplay::drawCell(int row, int column, const ScreenCell& cell) {
  const wchar_t wc[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.ch)), 0};
  const CellLook look = cellLook(cell, depth_);
  attr_t attr = A_NORMAL;
  if (look.bold) attr |= A_BOLD;
  if (look.blink) attr |= A_BLINK;
  if (look.reverse) attr |= A_REVERSE;
  cchar_t cc{};
  setcchar(&cc, wc, attr, static_cast<short>(look.pair), nullptr);
  // The bottom-right cell of the terminal may report an error although it is drawn.
  mvadd_wch(row - 1, column - 1, &cc);
}

void TerminalDisplay::showSizeNotice(int rows, int cols) {
  tooSmall_ = true;
  static const wchar_t* const kNotice[] = {L"Das Fenster ist zu klein.", L"Bitte auf mindestens", L"80 x 24 Zeichen",
                                           L"vergr\u00f6\u00dfern."};
  attrset(A_NORMAL);
  erase();
  for (int i = 0; i < 4 && i < rows; ++i) mvaddnwstr(i, 0, kNotice[i], cols);
  if (cursorOn_) {
    curs_set(0);
    cursorOn_ = false;
  }
  refresh();
}

}  // namespace console
