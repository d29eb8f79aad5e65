#include "reduced_system/reduced_system_menu.h"

#include "frame/screen_kit.h"
#include "full_system/full_system_menu.h"
#include "full_system/row_statistics.h"
#include "full_system/row_test.h"
#include "reduced_system/reduced_engine.h"
#include "reduced_system/reduced_report.h"

// testMode stays as a test left it: later runs here go on counting hit classes.
void enterReducedSystemMenu(Program& p) {
  p.run.reducedMode = 1;
  p.run.rowNumber = 0;
  p.run.showRows = 0;
  showStatusLine(p, 0);
  copyWorkNumbers(p);
}

void dispatchReducedSystemMenu(Program& p) {
  const std::string& key = p.ui.lastKey;
  if (key == "1") {
    p.run.showRows = 1;
    askVersionAndRun(p);
  } else if (key == "2") {
    askVersionAndRun(p);
    showRowStatistics(p);
  } else if (key == "3") {
    runRowTest(p, askVersionAndRun);
  } else if (key == "4") {
    saveReducedSystem(p);
  }
}
