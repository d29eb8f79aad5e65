#include "app/menus.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/draw_types.h"
#include "app/error_handler.h"
#include "app/start_screens.h"
#include "core/base/lotto_row.h"
#include "core/systems/filter_values.h"
#include "draws/future_years.h"
#include "draws/utility_options.h"
#include "filters/filter_options.h"
#include "frame/screen_kit.h"
#include "full_system/full_system_menu.h"
#include "full_system/full_system_report.h"
#include "reduced_system/reduced_report.h"
#include "reduced_system/reduced_system_menu.h"
#include "rows176/define_176.h"
#include "run/run_options.h"
#include "state/directories.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;
using namespace run;
using namespace draws;
using namespace filters;
using namespace full_system;
using namespace reduced_system;
using namespace rows176;

namespace app {

using namespace colours;

namespace {

using Routine = void (*)(Program&);

struct Option {
  const char* label;
  Routine run;
};

struct MenuForm {
  const char* name;
  int nameColumn;
  BoxGeometry box;
  int digitColumn;
  int labelColumn;
  char firstDigit;
  std::vector<Option> options;
  Routine enter;         // the menu's own entry steps after drawing, or nullptr
  Routine beforeOption;  // the steps before any of its options, or nullptr
  bool needsSystemNumbers;
};

constexpr int kMenuCount = 6;
constexpr int kFirstOptionRow = 3;

void endProgramRoutine(Program& p) { endProgram(p); }
void clearRowTable(Program& p) { p.run.clearRowTable(); }

// In the order of Menu, which is the order of the ring.
const std::array<MenuForm, kMenuCount>& menuForms() {
  // clang-format off
  static const std::array<MenuForm, kMenuCount> forms = {{
      {"FILTER", 5, {2, 5, 8, 20}, 7, 9, '1',
       {{"Neue Systemzahl", defineSystemNumbers},
        {"Zehner ", setDecadeValues},
        {"Ge/Ungerade ", setParityValues},
        {"Endziffern ", setEndDigitValues},
        {"1-24/25-49", setHalfValues}},
       nullptr, clearRowTable, false},
      {"VOLLSYSTEM", 15, {2, 15, 7, 14}, 17, 18, '1',
       {{" Zeigen   ", showFullSystemRows},
        {" Rechnen  ", countFullSystemRows},
        {" Test     ", testFullSystemRows},
        {" Speichern", saveFullSystem}},
       enterFullSystemMenu, copyWorkNumbers, true},
      {"SPARSYSTEM", 27, {2, 27, 7, 14}, 29, 31, '1',
       {{"Zeigen   ", showReducedSystemRows},
        {"Rechnen  ", countReducedSystemRows},
        {"Test     ", testReducedSystemRows},
        {"Speichern", saveReducedSystem}},
       enterReducedSystemMenu, nullptr, true},
      {"UTILITY", 41, {2, 41, 6, 21}, 43, 45, '1',
       {{"Ziehungen ansehen", viewDraws}, {"Neue Ziehung", enterNewDraw}, {"Statistik", showDrawStatistics}},
       nullptr, nullptr, false},
      {"176 REIHEN", 52, {2, 52, 5, 21}, 54, 56, '1',
       {{"Selbst definieren", defineByHand}, {"Autodefinieren", defineByVersion}},
       nullptr, nullptr, false},
      {"DIRECTORY", 65, {2, 65, 9, 11}, 67, 69, '0',
       {{"Ende", endProgramRoutine},
        {"Samstag", selectSaturday},
        {"Mittw.A", selectWednesdayA},
        {"Mittw.B", selectWednesdayB}},
       nullptr, nullptr, false},
  }};
  // clang-format on
  return forms;
}

const MenuForm& form(Menu m) { return menuForms()[static_cast<std::size_t>(m)]; }

Menu leftOf(Menu m) { return static_cast<Menu>((static_cast<int>(m) + kMenuCount - 1) % kMenuCount); }
Menu rightOf(Menu m) { return static_cast<Menu>((static_cast<int>(m) + 1) % kMenuCount); }

constexpr int kClockRow = 8, kClockColumn = 68, kYearRow = 7, kYearColumn = 68;
constexpr int kClockRedrawMs = 250;

std::string clockText(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return buf;
}

// The key wait of DIRECTORY: the clock runs until a key arrives, redrawn on a timed wait.
std::string waitKeyWithClock(Program& p) {
  for (;;) {
    printAt(p, kClockRow, kClockColumn, p.ui.accentColour, kGrey, clockText(p.console.now()));
    auto key = p.console.readKey(p.screen, kClockRedrawMs);
    if (key) {
      p.ui.lastKey = *key;
      return *key;
    }
  }
}

// One menu visit: draw, wait, dispatch. Returns the next menu.
Menu visitMenu(Program& p, Menu m) {
  const MenuForm& f = form(m);
  drawMenu(p, m);
  if (f.enter) f.enter(p);
  const std::string key = m == Menu::Directory ? waitKeyWithClock(p) : waitKey(p);
  int code = lastKeyCode(key);
  if (code == keys::kLeftCode) return leftOf(m);
  if (code == keys::kRightCode) return rightOf(m);
  if (f.needsSystemNumbers && !p.set.exists()) {
    showNoSystemNumbers(p);
    return m;
  }
  std::string first(1, f.firstDigit);
  std::string last(1, static_cast<char>(f.firstDigit + static_cast<char>(f.options.size()) - 1));
  if (key >= first && key <= last) {
    const Option& o = f.options[static_cast<std::size_t>(key[0] - f.firstDigit)];
    if (f.beforeOption) f.beforeOption(p);
    o.run(p);
  }
  return m;
}

}  // namespace

void drawMenu(Program& p, Menu m) {
  const MenuForm& f = form(m);
  drawMenuScreen(p, p.ui.menuBarText, p.draw.screenTitle);
  showStatusLine(p, kStatusMenu);
  if (!p.ui.statusNote.empty()) {
    showStatusText(p, p.ui.statusNote);
    p.ui.statusNote.clear();
  }
  drawMenuBox(p, f.box);
  printAt(p, 1, f.nameColumn, p.ui.itemColour, kGrey, f.name);
  for (std::size_t i = 0; i < f.options.size(); ++i) {
    int row = kFirstOptionRow + static_cast<int>(i);
    printAt(p, row, f.digitColumn, p.ui.accentColour, kGrey,
            std::string(1, static_cast<char>(f.firstDigit + static_cast<char>(i))));
    printAt(p, row, f.labelColumn, p.ui.itemColour, kGrey, f.options[i].label);
  }
  if (m == Menu::Directory)
    printAt(p, kYearRow, kYearColumn, p.ui.itemColour, kGrey, "-" + numberPrint(p.draw.currentYear) + "-");
  p.screen.color(p.ui.itemColour, kGrey);
}

void initialiseTables(Program& p) {
  p.draw.currentYear = p.console.now().year;
  ScreenRoles& ui = p.ui;
  ui.menuBarText = " FILTER    VOLLSYSTEM  SPARSYSTEM    UTILIY     176 REIHEN   DIRECTORY";
  ui.statusTexts = {
      "    <- Menu                  Ziffern = Optionwahl                 Menu ->     ",
      "            Vollsystem Möglichkeit  :  von  8   bis  18  Zahlen               ",
      "          ESC = unterbrechen                         Taste = weiter           ",
      "      Mindestwert : 0   -   Höchstwert : 6  (falls in System vorhanden)       ",
      std::string(78, ' '),
      "                              Jahr eingeben                                   ",
      "                        Mögliche Versionen: 1 ... 8                           ",
      "                        Mögliche Versionen: 1 ... 999                         ",
      "                              ESC = Unterbrechen                              ",
      " Zahlen unter 10 mit <ENTER> bestätigen - Zum Löschen Zahl nochmal eingeben   ",
      "   Merke: kein Gewinn zu erwarten wenn im System keine Zahl vorhanden ist    ",
      "     Merke:  3 + Zusatzzahl (3z) ist nur für das Samstag-Lotto  gültig       ",
      "",
      "                           Taste = Eingabe wiederholen                       ",
      "                              Taste = Hauptmenu                              ",
      "                        Erkennungs  Name  eingeben                           ",
      " Merke:  3 + Zusatzzahl (3z) ist nur für das Samstag-Lotto gültig - Taste..  ",
  };
  ui.filterNames = {"", "Neue Systemzahl", "Zehner ", "Ge/Ungerade ", "Endziffern ", "1-24/25-49"};
  ui.endDigitHeader = "0=   1=   2=   3=   4=   5=   6=   7=   8=   9= ";
  ui.decadeHeader = "1/9=    10/19=    20/29=    30/39=    40/49=  ";
  ui.decadeNames = {" 1/9 ", "10/19", "20/29", "30/39", "40/49"};
  p.set.fullRowCount = 13983816;
  p.set.systemNumberCount = kHighestNumber;
  for (auto& row : p.parityFlags) row.fill(0);
  p.set.workNumbers.fill(0);
  p.values.decadeValue.fill(6);
  for (int n = 1; n <= kHighestNumber; ++n) at(p.parityFlags, isEvenNumber(n) ? kEvenRow : kOddRow, n) = 1;
}

void startUp(Program& p) {
  try {
    p.screen.clear();
    initialiseTables(p);
    createYearFilesAfter2030(p);
    chooseDisplayMode(p);
    showIntroduction(p);
    waitKey(p);
    p.screen.color(kGrey, kBlack);
    drawScreenBorder(p);
    try {
      applySaturday(p);
    } catch (const ProgramError& e) {
      handleProgramError(p, e);
    }
    runMenus(p, Menu::Directory);
  } catch (const ProgramEnded&) {
  }
}

void runMenus(Program& p, Menu first) {
  Menu m = first;
  try {
    for (;;) {
      try {
        m = visitMenu(p, m);
      } catch (const ProgramError& e) {
        if (handleProgramError(p, e) == ErrorOutcome::BackToDirectory) m = Menu::Directory;
        p.save.activeSave = 0;
      }
    }
  } catch (const ProgramEnded&) {
  }
}

}  // namespace app
