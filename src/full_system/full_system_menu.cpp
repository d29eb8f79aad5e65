#include "full_system/full_system_menu.h"

#include "frame/screen_kit.h"
#include "full_system/row_engine.h"
#include "full_system/row_statistics.h"
#include "state/tables.h"

void copyWorkNumbers(Program& p) {
  for (int k = 1; k <= p.set.systemNumberCount; ++k)
    at(p.set.workNumbers, k) = at(p.set.systemNumbers, k);
}

void enterFullSystemMenu(Program& p) {
  RunState& r = p.run;
  r.reducedMode = 0;
  r.testMode = 0;
  r.rowNumber = 0;
  r.showRows = 0;
  r.reducedCount = 0;
  showStatusLine(p, kStatusMenu);
}

void showRowsOf(Program& p, void (*run)(Program&)) {
  p.run.showRows = 1;
  run(p);
}

void countRowsOf(Program& p, void (*run)(Program&)) {
  run(p);
  showRowStatistics(p);
}

void showFullSystemRows(Program& p) { showRowsOf(p, runFullSystem); }
void countFullSystemRows(Program& p) { countRowsOf(p, runFullSystem); }
