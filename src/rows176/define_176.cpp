#include "rows176/define_176.h"

// Built by the 176-row work; until then the options return to the menu.
void defineByHand(Program&) {}
void defineByVersion(Program&) {}
