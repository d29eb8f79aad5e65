#include "draws/utility_options.h"

// Built by the draw-history work; until then the options return to the menu.
void viewDraws(Program&) {}
void enterNewDraw(Program&) {}
void showDrawStatistics(Program&) {}
