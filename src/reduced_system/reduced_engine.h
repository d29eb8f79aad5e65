#pragma once
// The reduced system: the filtered rows of the full system, of which one row of every
// complete group of eight is kept, chosen by the version 1-8.
#include "state/program.h"

// Asks for the version and runs the reduced system.
void askVersionAndRun(Program& p);
