#pragma once
// The screen elements every screen is built from: border, menu screen, boxes, status line,
// messages, key waits and the Ja/Nein choosers.
#include <string>

#include "state/program.h"

struct BoxGeometry {
  int top, left, bottom, firstInner, lastInner, width;
};

namespace colours {
constexpr int kBlack = 0;
constexpr int kGrey = 7;
constexpr int kBlink = 16;
}  // namespace colours

// Positions the cursor, sets colours and prints UTF-8 text: the three steps most screens take.
void printAt(Program& p, int row, int column, const std::string& text);
void printAt(Program& p, int row, int column, int fg, int bg, const std::string& text);

void drawScreenBorder(Program& p);
void drawMenuScreen(Program& p, const std::string& barText, const std::string& title);
void drawMenuBox(Program& p, const BoxGeometry& g);
void drawPlainBox(Program& p, const BoxGeometry& g);
void drawMessageBox(Program& p, const BoxGeometry& g);
void eraseBox(Program& p, const BoxGeometry& g);
void showStatusLine(Program& p);
void showStatusLine(Program& p, int statusIndex);

void showNoSystemNumbers(Program& p);
void showValueSumTooSmall(Program& p);
void showNoSolution(Program& p);

// A message box of our own for faults the player must know of (a draw or report not stored):
// beep, the text in the box of the missing-set message, status text 14, a key.
void showFault(Program& p, const std::string& text);

void waitKey(Program& p);
void waitDigitKey(Program& p);
void beep(Program& p);
void pauseShort(Program& p);  // the 0.3 s highlight of a chosen answer

void askYesNo(Program& p);
void askYesNoAt(Program& p, int row, int column, int width);

// The last character of a key as a code (0-255); the menus look only at this.
int lastKeyCode(const std::string& key);
