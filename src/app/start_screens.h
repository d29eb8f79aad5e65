#pragma once
// The display-mode choice, the introduction and the closing screen.
#include "state/program.h"

void chooseDisplayMode(Program& p);
void showIntroduction(Program& p);
void showClosingScreen(Program& p);
