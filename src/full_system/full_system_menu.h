#pragma once
// The VOLLSYSTEM menu: its entry steps and options 1 and 2 (3 is the row test, 4 the save).
#include "state/program.h"

void enterFullSystemMenu(Program& p);
// Option 1: the run with the accepted rows shown page by page.
void showFullSystemRows(Program& p);
// Option 2: the run, then the statistics of the accepted rows.
void countFullSystemRows(Program& p);

// The saved set into the work list, before every option of VOLLSYSTEM and SPARSYSTEM.
void copyWorkNumbers(Program& p);
