#include "filters/filter_options.h"

// Built by the filter work; until then the options return to the menu.
void defineSystemNumbers(Program&) {}
void setDecadeValues(Program&) {}
void setParityValues(Program&) {}
void setEndDigitValues(Program&) {}
void setHalfValues(Program&) {}
