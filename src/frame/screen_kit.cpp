#include "frame/screen_kit.h"

#include <vector>

#include "console/cp437.h"

using namespace console;
using namespace core;
using namespace state;

namespace frame {

using namespace colours;

namespace {

constexpr std::uint8_t kDoubleTopLeft = 201, kDoubleHorizontal = 205, kDoubleTopRight = 187, kDoubleVertical = 186,
                       kDoubleBottomLeft = 200, kDoubleBottomRight = 188;
constexpr std::uint8_t kSingleTopLeft = 218, kSingleHorizontal = 196, kSingleTopRight = 191, kSingleVertical = 179,
                       kSingleBottomLeft = 192, kSingleBottomRight = 217;
constexpr std::uint8_t kShadow = 176, kBackdrop = 178;

struct FrameChars {
  std::uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
constexpr FrameChars kDouble{kDoubleTopLeft,  kDoubleHorizontal, kDoubleTopRight,
                             kDoubleVertical, kDoubleBottomLeft, kDoubleBottomRight};
constexpr FrameChars kSingle{kSingleTopLeft,  kSingleHorizontal, kSingleTopRight,
                             kSingleVertical, kSingleBottomLeft, kSingleBottomRight};

// One box: frame in (fg, bg); with a shadow of grey on black on the right and below.
void drawBox(Program& p, const BoxGeometry& g, const FrameChars& f, int fg, int bg, bool shadow) {
  Screen& s = p.screen;
  s.color(fg, bg);
  s.locate(g.top, g.left);
  s.printChar(f.topLeft);
  s.printChar(f.horizontal, g.width);
  s.printChar(f.topRight);
  for (int r = g.firstInner(); r <= g.lastInner(); ++r) {
    s.color(fg, bg);
    s.locate(r, g.left);
    s.printChar(f.vertical);
    s.printChar(' ', g.width);
    s.printChar(f.vertical);
    if (shadow) {
      s.color(kGrey, kBlack);
      s.printChar(kShadow);
    }
  }
  s.color(fg, bg);
  s.locate(g.bottom, g.left);
  s.printChar(f.bottomLeft);
  s.printChar(f.horizontal, g.width);
  s.printChar(f.bottomRight);
  if (shadow) {
    s.color(kGrey, kBlack);
    s.printChar(kShadow);
    s.locate(g.bottom + 1, g.left + 2);
    s.printChar(kShadow, g.width + 1);
  }
}

// The one-line notice under the menus: the missing-set message and our own faults.
constexpr BoxGeometry kNoticeBox{12, 8, 14, 61};
// The Ja/Nein box of askYesNo.
constexpr BoxGeometry kChooserBox{14, 25, 18, 33};

struct MessageForm {
  BoxGeometry box;
  int row, column;
  const char* line1;
  const char* line2;
  int statusIndex;
};

void showMessage(Program& p, const MessageForm& m) {
  drawMessageBox(p, m.box);
  p.screen.color(kGrey, p.ui.itemColour);
  p.screen.locate(m.row, m.column);
  p.screen.print(m.line1);
  if (m.line2) {
    p.screen.locate(m.row + 1, m.column);
    p.screen.print(m.line2);
  }
  beep(p);
  showStatusLine(p, m.statusIndex);
  waitKey(p);
}

bool isYes(const std::string& k) { return k == "j" || k == "J" || k == "\r"; }
bool isNo(const std::string& k) { return k == "n" || k == "N" || k == "\x1b"; }

}  // namespace

void printAt(Program& p, int row, int column, const std::string& text) {
  p.screen.locate(row, column);
  p.screen.print(text);
}

void printAt(Program& p, int row, int column, int fg, int bg, const std::string& text) {
  p.screen.color(fg, bg);
  printAt(p, row, column, text);
}

void drawScreenBorder(Program& p) {
  Screen& s = p.screen;
  s.clear();
  s.locate(1, 1);
  s.printChar(kDoubleTopLeft);
  s.printChar(kDoubleHorizontal, 78);
  s.printChar(kDoubleTopRight);
  for (int r = 2; r <= 24; ++r) {
    s.locate(r, 1);
    s.printChar(kDoubleVertical);
    s.printChar(0, 78);
    s.printChar(kDoubleVertical);
  }
  s.locate(25, 1);
  s.printChar(kDoubleBottomLeft);
  s.printChar(kDoubleHorizontal, 78);
  s.printChar(kDoubleBottomRight);
}

void drawMenuScreen(Program& p, const std::string& barText, const std::string& title) {
  int r = p.random.nextInt(6);
  p.ui.backdropColour = p.ui.colourMode * r;
  printAt(p, 1, 4, kGrey, kBlack, barText);
  p.screen.color(kGrey, p.ui.backdropColour);
  for (int row = 2; row <= 23; ++row) {
    p.screen.locate(row, 2);
    p.screen.printChar(kBackdrop, 78);
  }
  printAt(p, 13, 26, title);
  // The credit line under the title, in the title's colours.
  printAt(p, 14, 26, "  Systemlotto für 6 aus 49  ");
}

void drawMenuBox(Program& p, const BoxGeometry& g) {
  drawBox(p, g, kDouble, kBlack, kGrey, true);
  p.screen.color(p.ui.itemColour, kGrey);
}

void drawPlainBox(Program& p, const BoxGeometry& g) {
  drawBox(p, g, kSingle, kBlack, kGrey, false);
  p.screen.color(p.ui.itemColour, kGrey);
}

void drawMessageBox(Program& p, const BoxGeometry& g) {
  drawBox(p, g, kSingle, kGrey, kBlack, true);
  p.screen.color(kGrey, kBlack);
}

void eraseBox(Program& p, const BoxGeometry& g) {
  p.screen.color(kGrey, p.ui.backdropColour);
  for (int r = g.bottom + 1; r >= g.top; --r) {
    p.screen.locate(r, g.left);
    p.screen.printChar(kBackdrop, g.width + 4);
  }
}

void showStatusLine(Program& p) {
  p.screen.color(kGrey, p.ui.backdropColour);
  printAt(p, 24, 2, p.ui.statusTexts[kStatusEmpty]);
  printAt(p, 24, 2, p.ui.statusTexts[static_cast<std::size_t>(p.ui.statusIndex)]);
}

void showStatusText(Program& p, const std::string& text) {
  p.screen.color(kGrey, p.ui.backdropColour);
  printAt(p, 24, 2, p.ui.statusTexts[kStatusEmpty]);
  printAt(p, 24, 2, text);
}

void showStatusLine(Program& p, int statusIndex) {
  p.ui.statusIndex = statusIndex;
  showStatusLine(p);
}

void showNoSystemNumbers(Program& p) {
  showMessage(p, {kNoticeBox, 13, 9, "  Keine Systemzahlen vorhanden : Filter-Option 1  ausführen  ", nullptr,
                  kStatusMainMenu});
}

void showValueSumTooSmall(Program& p) {
  // clang-format off
  showMessage(p, {{16, 19, 18, 54}, 17, 20,
                  " Die Wahrscheinliche WERT-Summe ist kleiner als  6 !  ", nullptr, kStatusRepeatEntry});
  // clang-format on
}

void showNoSolution(Program& p) {
  showMessage(p, {{16, 8, 19, 64},
                  17,
                  10,
                  "Ihre definierte Filter Wahrscheinlickeits-Werte  ergeben keine",
                  "mathematische  Lösung . Versuchen  Sie  mit  höhere    Werte !",
                  kStatusMainMenu});
}

namespace {

int shownWidth(const std::string& text) { return static_cast<int>(cp437::fromUtf8(text).size()); }

// A fault text wider than the box goes on two lines: broken after its last " : " that leaves
// both parts short enough, else at the last blank that fits; a word longer than the box is cut.
std::vector<std::string> faultLines(const std::string& text, int width) {
  if (shownWidth(text) <= width) return {text};
  std::size_t cut = std::string::npos;
  for (std::size_t at = text.find(" : "); at != std::string::npos; at = text.find(" : ", at + 1))
    if (shownWidth(text.substr(0, at + 2)) <= width && shownWidth(text.substr(at + 3)) <= width) cut = at + 2;
  std::string first, second;
  if (cut != std::string::npos) {
    first = text.substr(0, cut);
    second = text.substr(cut + 1);
  } else {
    std::size_t blank = text.rfind(' ');
    while (blank != std::string::npos && blank > 0 && shownWidth(text.substr(0, blank)) > width)
      blank = text.rfind(' ', blank - 1);
    if (blank == std::string::npos || blank == 0) blank = text.size();
    first = text.substr(0, blank);
    second = blank < text.size() ? text.substr(blank + 1) : "";
  }
  std::vector<std::string> lines{first, second};
  // What still does not fit is cut at a character boundary.
  for (std::string& line : lines)
    while (shownWidth(line) > width) {
      while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
      if (!line.empty()) line.pop_back();
    }
  return lines;
}

}  // namespace

void showFault(Program& p, const std::string& text) {
  const std::vector<std::string> lines = faultLines(text, kNoticeBox.width);
  BoxGeometry box = kNoticeBox;
  box.bottom += static_cast<int>(lines.size()) - 1;
  drawMessageBox(p, box);
  int row = box.firstInner();
  for (const std::string& line : lines) {
    const int column = box.left + 1 + (box.width - shownWidth(line)) / 2;
    printAt(p, row++, column, kGrey, p.ui.itemColour, line);
  }
  beep(p);
  showStatusLine(p, kStatusMainMenu);
  waitKey(p);
}

std::string waitKey(Program& p) {
  auto key = p.console.readKey(p.screen, -1);
  p.ui.lastKey = key.value_or("");
  return p.ui.lastKey;
}

int waitDigitKey(Program& p) {
  for (;;) {
    const std::string key = waitKey(p);
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return key[0] - '0';
  }
}

void beep(Program& p) { p.console.beep(); }

void pauseShort(Program& p) { p.console.pause(p.screen, 300); }

bool askYesNo(Program& p, std::string_view title) {
  const int answers = kChooserBox.lastInner();
  for (;;) {
    drawMessageBox(p, kChooserBox);
    printAt(p, kChooserBox.firstInner(), 26, kGrey, kBlack, std::string(title));
    p.screen.locate(kChooserBox.firstInner() + 1, 26);
    p.screen.printChar('-', kChooserBox.width);
    printAt(p, answers, 27, kGrey, p.ui.itemColour, "    Ja    ");
    printAt(p, answers, 49, "  Nein   ");
    showStatusLine(p, kStatusEmpty);
    const std::string key = waitKey(p);
    p.screen.color(kBlack, kGrey);
    if (isYes(key)) {
      printAt(p, answers, 27, "    Ja    ");
      pauseShort(p);
      return true;
    }
    if (isNo(key)) {
      printAt(p, answers, 49, "  Nein   ");
      pauseShort(p);
      return false;
    }
  }
}

bool askYesNoAt(Program& p, int row, int column, int width, std::string_view heading, int statusIndex) {
  for (;;) {
    showStatusLine(p, statusIndex);
    printAt(p, row, column, kGrey, kBlack, std::string(heading));
    p.screen.locate(row + 1, column);
    p.screen.printChar('-', width);
    printAt(p, row + 2, column + 1, kGrey, p.ui.itemColour, "  Ja  ");
    printAt(p, row + 2, column + width - 7, " Nein ");
    p.screen.color(kBlack, kGrey);
    const std::string key = waitKey(p);
    if (isYes(key)) {
      printAt(p, row + 2, column + 1, kBlack, kGrey, "  Ja  ");
      pauseShort(p);
      return true;
    }
    if (isNo(key)) {
      printAt(p, row + 2, column + width - 7, kBlack, kGrey, " Nein ");
      pauseShort(p);
      return false;
    }
  }
}

int lastKeyCode(const std::string& key) {
  if (key.empty()) return -1;
  return static_cast<unsigned char>(key.back());
}

}  // namespace frame
