#pragma once
// The reduced system: the filtered rows of the full system, collected in groups of eight in
// the order of acceptance; of every complete group the row at the place of the version
// (1-8) is kept. Only kept rows are counted, shown, written and classified.
#include <string>

#include "full_system/row_engine.h"
#include "state/program.h"

// One run with p.save.reducedVersion; leaves reducedCount (kept rows) and acceptedCount
// (rows that passed the filter, 0 when nothing was kept).
void runReducedSystem(Program& p);

// Takes the version's row out of a complete group: counts it, classifies it in test mode and
// puts it on the page.
void keepGroupRow(Program& p, const CandidateRow& row);

// Asks " Version" (1-8) and runs the reduced system.
void askVersionAndRun(Program& p);
