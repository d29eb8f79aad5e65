#pragma once
// The display on the terminal, through curses (started by runOnTerminal): the screen model
// drawn cell by cell, only what changed since it was last shown; a notice instead of the
// screen while the window is smaller than 80 x 24.
#include <array>
#include <cstdint>

#include "console/display.h"
#include "console/terminal_look.h"

namespace console {

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay();

  void present(const Screen& s) override { show(s); }
  bool presentDue() override;
  void beep() override;

  // Brings the terminal up to the model: only cells that changed are handed to curses.
  void show(const Screen& s);
  // Draws the whole screen again (after a resize).
  void redrawAll(const Screen& s);
  // While the window is too small nobody can see what a key would do: keys read meanwhile are
  // dropped, and those not read yet when the screen comes back too.
  bool tooSmall() const { return tooSmall_; }
  void dropTypeahead();

 private:
  static constexpr long long kShowEveryMs = 30;
  static constexpr int kLeastRows = 24;

  void drawCell(int row, int column, const ScreenCell& cell);
  void showSizeNotice(int rows, int cols);

  ColourDepth depth_ = ColourDepth::None;
  std::array<std::array<ScreenCell, kScreenColumns>, kScreenRows> shown_{};
  bool fresh_ = true;
  bool tooSmall_ = false;
  bool cursorOn_ = false;
  std::uint64_t shownVersion_ = 0;
  long long lastShown_ = 0;
};

// Milliseconds on a clock (CLOCK_MONOTONIC, or the coarse one for the frequent looks).
long long monotonicMs(bool coarse);

}  // namespace console
