#include "reduced_system/reduced_engine.h"

// Built with the reduced system; until then nothing runs.
void askVersionAndRun(Program&) {}
