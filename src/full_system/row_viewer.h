#pragma once
// The viewer of accepted rows: one page of the page buffer, shown in a box or, while a report
// is being written, appended to it as numbered lines.
#include <string>

#include "state/program.h"

// Shows or writes p.run.rowTable rows 1..pageFill, numbering them on from p.run.rowNumber.
// On the screen, Esc sets p.run.checkLevel to 7 (stop the run).
void showPage(Program& p);

// One report line of a row: tab, row number, ":", six times tab and number, CR LF.
std::string reportRowLine(int rowNumber, const int* numbers);
