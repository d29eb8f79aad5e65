#include "frame/menus.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "draws/future_years.h"
#include "draws/utility_options.h"
#include "filters/filter_options.h"
#include "frame/draw_types.h"
#include "frame/error_handler.h"
#include "frame/screen_kit.h"
#include "frame/start_screens.h"
#include "full_system/full_system_menu.h"
#include "reduced_system/reduced_system_menu.h"
#include "rows176/define_176.h"
#include "state/directories.h"
#include "state/print_form.h"

using namespace colours;

namespace {

using Routine = void (*)(Program&);

struct Option {
  const char* label;
  Routine run;  // nullptr: the menu's own dispatch handles the key
};

struct MenuForm {
  const char* name;
  int nameColumn;
  BoxGeometry box;
  int digitColumn;
  int labelColumn;
  char firstDigit;
  std::vector<Option> options;
  Routine enter;     // the menu's own entry steps after drawing, or nullptr
  Routine dispatch;  // the menu's own dispatch of an option digit, or nullptr
};

void endProgramRoutine(Program& p) { endProgram(p); }

const std::array<MenuForm, 6>& menuForms() {
  static const std::array<MenuForm, 6> forms = {{
      {"FILTER", 5, {2, 5, 8, 3, 7, 20}, 7, 9, '1',
       {{"Neue Systemzahl", defineSystemNumbers},
        {"Zehner ", setDecadeValues},
        {"Ge/Ungerade ", setParityValues},
        {"Endziffern ", setEndDigitValues},
        {"1-24/25-49", setHalfValues}},
       nullptr, nullptr},
      {"VOLLSYSTEM", 15, {2, 15, 7, 3, 6, 14}, 17, 18, '1',
       {{" Zeigen   ", nullptr}, {" Rechnen  ", nullptr}, {" Test     ", nullptr}, {" Speichern", nullptr}},
       enterFullSystemMenu, dispatchFullSystemMenu},
      {"SPARSYSTEM", 27, {2, 27, 7, 3, 6, 14}, 29, 31, '1',
       {{"Zeigen   ", nullptr}, {"Rechnen  ", nullptr}, {"Test     ", nullptr}, {"Speichern", nullptr}},
       enterReducedSystemMenu, dispatchReducedSystemMenu},
      {"UTILITY", 41, {2, 41, 6, 3, 5, 21}, 43, 45, '1',
       {{"Ziehungen ansehen", viewDraws}, {"Neue Ziehung", enterNewDraw}, {"Statistik", showDrawStatistics}},
       nullptr, nullptr},
      {"176 REIHEN", 52, {2, 52, 5, 3, 4, 21}, 54, 56, '1',
       {{"Selbst definieren", defineByHand}, {"Autodefinieren", defineByVersion}},
       nullptr, nullptr},
      {"DIRECTORY", 65, {2, 65, 9, 3, 8, 11}, 67, 69, '0',
       {{"Ende", endProgramRoutine},
        {"Samstag", selectSaturday},
        {"Mittw.A", selectWednesdayA},
        {"Mittw.B", selectWednesdayB}},
       nullptr, nullptr},
  }};
  return forms;
}

const MenuForm& form(Menu m) { return menuForms()[static_cast<std::size_t>(m)]; }

Menu leftOf(Menu m) { return static_cast<Menu>((static_cast<int>(m) + 5) % 6); }
Menu rightOf(Menu m) { return static_cast<Menu>((static_cast<int>(m) + 1) % 6); }

constexpr int kClockRow = 8, kClockColumn = 68, kYearRow = 7, kYearColumn = 68;
constexpr int kClockRedrawMs = 250;

std::string clockText(const LocalTime& t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return buf;
}

// The key wait of DIRECTORY: the clock runs until a key arrives, redrawn on a timed wait.
void waitKeyWithClock(Program& p) {
  for (;;) {
    printAt(p, kClockRow, kClockColumn, p.ui.accentColour, kGrey, clockText(p.console.now()));
    auto key = p.console.readKey(p.screen, kClockRedrawMs);
    if (key) {
      p.ui.lastKey = *key;
      return;
    }
  }
}

// One menu visit: draw, wait, dispatch. Returns the next menu.
Menu visitMenu(Program& p, Menu m) {
  const MenuForm& f = form(m);
  drawMenu(p, m);
  if (f.enter) f.enter(p);
  if (m == Menu::Directory)
    waitKeyWithClock(p);
  else
    waitKey(p);

  const std::string& key = p.ui.lastKey;
  int code = lastKeyCode(key);
  if (code == 75) return leftOf(m);
  if (code == 77) return rightOf(m);
  if ((m == Menu::FullSystem || m == Menu::ReducedSystem) && !p.set.exists()) {
    showNoSystemNumbers(p);
    return m;
  }
  std::string first(1, f.firstDigit);
  std::string last(1, static_cast<char>(f.firstDigit + static_cast<char>(f.options.size()) - 1));
  if (key >= first && key <= last) {
    const Option& o = f.options[static_cast<std::size_t>(key[0] - f.firstDigit)];
    if (m == Menu::Filter) p.run.clearRowTable();
    if (o.run)
      o.run(p);
    else if (f.dispatch)
      f.dispatch(p);
  }
  return m;
}

}  // namespace

void drawMenu(Program& p, Menu m) {
  const MenuForm& f = form(m);
  drawMenuScreen(p, p.ui.menuBarText, p.draw.screenTitle);
  showStatusLine(p, 0);
  drawMenuBox(p, f.box);
  printAt(p, 1, f.nameColumn, p.ui.itemColour, kGrey, f.name);
  for (std::size_t i = 0; i < f.options.size(); ++i) {
    int row = 3 + static_cast<int>(i);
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
  ui.chooserTitles[1] = "   W e r t e    s i c h e r n  : ";
  ui.filterNames = {"", "Neue Systemzahl", "Zehner ", "Ge/Ungerade ", "Endziffern ", "1-24/25-49"};
  ui.endDigitHeader = "0=   1=   2=   3=   4=   5=   6=   7=   8=   9= ";
  ui.decadeHeader = "1/9=    10/19=    20/29=    30/39=    40/49=  ";
  ui.decadeNames = {" 1/9 ", "10/19", "20/29", "30/39", "40/49"};
  p.set.fullRowCount = 13983816;
  p.set.systemNumberCount = 49;
}

void startUp(Program& p) {
  try {
    p.screen.clear();
    initialiseTables(p);
    createYearFilesAfter2030(p);
    chooseDisplayMode(p);
    showIntroduction(p);
    waitKey(p);
    p.highestNumber = 49;
    p.numbersPerRow = 6;
    for (auto& row : p.parityFlags) row.fill(0);
    p.set.workNumbers.fill(0);
    p.values.decadeValue.fill(6);
    for (int n = 1; n <= 49; ++n) p.parityFlags[n % 2 == 0 ? kEvenRow : kOddRow][static_cast<std::size_t>(n)] = 1;
    p.screen.color(kGrey, kBlack);
    drawScreenBorder(p);
    p.ui.chooserTitles[0] = "     SAMSTAG  -  VERZEICHNIS";
    p.ui.chooserTitleIndex = 0;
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

void endProgram(Program& p) {
  showClosingScreen(p);
  p.screen.color(kGrey, kBlack);
  p.screen.clear();
  try {
    changeDirectory(p, "\\quintob2");
  } catch (const ProgramError&) {
    // The run ends either way.
  }
  p.console.present(p.screen);
  throw ProgramEnded();
}
