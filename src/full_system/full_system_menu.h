#pragma once
// The VOLLSYSTEM menu: its entry steps and the dispatch of options 1-4 (p.ui.lastKey).
#include "state/program.h"

void enterFullSystemMenu(Program& p);
void dispatchFullSystemMenu(Program& p);
