#pragma once
// The row engine: every six-number row over the work list in lexicographic order, checked
// position by position against the probability values. The full system keeps every row that
// passes; the reduced system plugs its own acceptance into the same enumeration.
#include <array>

#include "state/program.h"

// VOLLSYSTEM run: shows, counts, classifies or writes the accepted rows as the run flags say.
void runFullSystem(Program& p);

// A candidate row: entries 1-6, ascending.
using CandidateRow = std::array<int, 7>;

// What a run does with a row that passed every position. It may stop the run by setting
// p.run.checkLevel to 7 (the viewer's stop).
class RowAcceptor {
 public:
  virtual ~RowAcceptor() = default;
  virtual void accept(Program& p, const CandidateRow& row) = 0;
};

// The run screen: status line "ESC = Unterbrechen", run box, marked grid and the labels. The
// SPARSYSTEM menu has marked its own name on the bar, so only the full system prints its name.
void drawRunStatus(Program& p);
void drawRunBox(Program& p, bool withMenuName);

// Clears the outputs of a run: row table, hit classes, frequencies, marks, counts, page fill.
void resetRunOutputs(Program& p);

// Goes through the candidate rows of p.set.workNumbers[1..n], polling the keyboard once per
// candidate (Esc ends the run), and hands every row that passes to the acceptor.
void enumerateRows(Program& p, RowAcceptor& acceptor);

// The end of a run: the last partial page (show mode), the final count on the run screen and
// the no-solution message when nothing came out.
void finishRun(Program& p, int producedCount);

// One row of the page buffer, and the viewer call when the page is full (show mode). Returns
// after setting pageFill for the next row.
void putPageRow(Program& p, const CandidateRow& row);

// Counts the row marked in p.run.inRowMark into its hit class against p.run.testNumbers.
void classifyHits(Program& p);

// A count in numeric print form at a place of the run box, in the current colours.
void printRunCount(Program& p, int row, int column, int value);

namespace run_screen {
constexpr int kCountRow = 5;     // "Akpzeptiert :"
constexpr int kSearchedRow = 6;  // "Durchgesucht:"
constexpr int kValueColumn = 24;
}  // namespace run_screen
