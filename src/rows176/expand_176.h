#pragma once
// The 176 rows: 22 core rows and the 77 blocks of S(3,6,22) on the second and on the third
// group, built into rowTable and listed eight to a page.
#include "core/systems/rows176_system.h"
#include "state/program.h"

namespace rows176 {

// Rows 1-176 of rowTable from workNumbers 1-49; pageFill back to 1.
void build176Rows(state::Program& p);

// Builds, lists, then offers to save and to test the rows. Esc at a page wait leaves at once.
void expand176Rows(state::Program& p);

}  // namespace rows176
