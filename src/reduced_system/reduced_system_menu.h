#pragma once
// The SPARSYSTEM menu: its entry steps and the dispatch of options 1-4 (p.ui.lastKey).
#include "state/program.h"

void enterReducedSystemMenu(Program& p);
void dispatchReducedSystemMenu(Program& p);
