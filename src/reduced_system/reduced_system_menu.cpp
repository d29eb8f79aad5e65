#include "reduced_system/reduced_system_menu.h"

// Built by the reduced-system work; until then the options return to the menu.
void enterReducedSystemMenu(Program&) {}
void dispatchReducedSystemMenu(Program&) {}
