#pragma once
// The VOLLSYSTEM menu: its entry steps and the dispatch of options 1-4 (p.ui.lastKey).
#include "state/program.h"

void enterFullSystemMenu(Program& p);
void dispatchFullSystemMenu(Program& p);

// The saved set into the work list, before every option of VOLLSYSTEM and SPARSYSTEM.
void copyWorkNumbers(Program& p);
