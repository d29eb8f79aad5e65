#pragma once
// The VOLLSYSTEM menu: its entry steps and options 1 and 2 (3 is the row test, 4 the save).
#include "state/program.h"

void enterFullSystemMenu(Program& p);
// Options 1 and 2 of both system menus around the run that makes their rows: the run with the
// accepted rows shown page by page; the run, then the statistics of the accepted rows.
void showRowsOf(Program& p, void (*run)(Program&));
void countRowsOf(Program& p, void (*run)(Program&));

void showFullSystemRows(Program& p);
void countFullSystemRows(Program& p);

// The saved set into the work list, before every option of VOLLSYSTEM and SPARSYSTEM.
void copyWorkNumbers(Program& p);
