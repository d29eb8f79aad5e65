#include "full_system/full_system_menu.h"

// Built by the full-system work; until then the options return to the menu.
void enterFullSystemMenu(Program&) {}
void dispatchFullSystemMenu(Program&) {}
