#pragma once
// The number field and the 7 x 7 grid of the numbers 1-49.
#include "state/program.h"

// Reads digits into entryText at (row, column), p.ui.fieldWidth wide; never empty, never "00".
void readNumberField(Program& p, int row, int column);
// The value of entryText (digits as typed).
long long entryValue(const Program& p);

void drawEntryGrid(Program& p);
void drawMarkedGrid(Program& p);
// entryCount more numbers marked in entryMarks; a number typed again is unmarked.
void enterNumbers(Program& p);
// markCount more numbers marked in numberMarks.
void enterMarkedNumbers(Program& p);
void showGridNumber(Program& p, int n, int fg, int bg, int largest);

// The grid place of number n (1-49).
int gridRow(int n);
int gridColumn(int n);
