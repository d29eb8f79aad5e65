#pragma once
// The program's row engine: the rows of the row source (core) over the work list under the
// probability values, with the run screen, the keyboard and the page buffer around them. The
// full system keeps every row that passes; the reduced system puts its keep rule in between.
#include "core/base/lotto_row.h"
#include "core/systems/row_source.h"
#include "run/pages.h"
#include "state/program.h"

namespace run {

// How a run ended and what it produced.
enum class RunEnd {
  ranOut,        // every candidate was looked at
  escaped,       // Esc on the run screen
  pagesStopped,  // the pages stopped it: Esc at a shown page
};
struct RunOutcome {
  RunEnd end = RunEnd::ranOut;
  int produced = 0;  // rows counted, shown, written and classified
  int accepted = 0;  // rows that passed the filter (the reduced system keeps one of eight)
};

// What a run does with a row that passed every position; false stops the run (the pages'
// stop).
class RowAcceptor {
 public:
  virtual ~RowAcceptor() = default;
  [[nodiscard]] virtual bool accept(state::Program& p, const core::LottoRow& row) = 0;
  // The count that the run screen shows behind "Akpzeptiert :".
  virtual int shownCount(const state::Program& p) const { return p.run.acceptedCount; }
};

// The run screen: status line "ESC = Unterbrechen", run box, marked grid and the labels. The
// SPARSYSTEM menu has marked its own name on the bar, so only the full system prints its name.
void drawRunStatus(state::Program& p);
void drawRunBox(state::Program& p, bool withMenuName);

// Clears the outputs of a run: row table, hit classes, frequencies, marks, counts, page fill.
void resetRunOutputs(state::Program& p);

// Goes through the candidate rows of p.set.workNumbers[1..n] and hands every row that passes
// to the acceptor. The keyboard is polled between batches of candidates (Esc ends the run) and
// the counters of the run screen are written just before the console shows the screen.
// Returns how the run ended.
RunEnd enumerateRows(state::Program& p, RowAcceptor& acceptor);

// The probability values as the row source takes them.
core::RowLimits rowLimitsOf(const state::ProbabilityValues& values);

// The run screen's counters: `count` behind "Akpzeptiert :" and the value behind
// "Durchgesucht:" for position 1 at `firstIndex` of the work list, in the run's colours.
void writeRunCounters(state::Program& p, int count, int firstIndex);
// Where `number` stands in the work list (from 1).
int workIndexOf(const state::Program& p, int number);

// The end of a run: the last partial page (show mode), the final count on the run screen and
// the no-solution message when nothing came out.
void finishRun(state::Program& p, int producedCount, PageSink& pages);

// One row into the page buffer; a full page goes to `pages` in show mode, with the run
// screen's counters (`count`, position 1 of `current`) written first. False when the pages
// stopped the run.
[[nodiscard]] bool putPageRow(state::Program& p, const core::LottoRow& row, PageSink& pages, int count,
                              const core::LottoRow& current);

// A row the run produces: counted in `count`, its numbers in the frequencies, its hit class in
// test mode, and onto the page (putPageRow). False when the pages stopped the run.
[[nodiscard]] bool takeRow(state::Program& p, const core::LottoRow& row, int& count, const core::HitTest& test,
                           PageSink& pages, const core::LottoRow& current);

// A row's hit class against the test numbers, counted into p.run.hitClassCount.
void classifyHits(state::Program& p, const core::HitTest& test, const core::LottoRow& row);
// The test numbers of a run in test mode (testMode = 1), else none.
core::HitTest testNumbersHitTest(const state::RunState& run);

// A count in numeric print form at a place of the run box, in the current colours.
void printRunCount(state::Program& p, int row, int column, int value);

namespace run_screen {
constexpr int kCountRow = 5;     // "Akpzeptiert :"
constexpr int kSearchedRow = 6;  // "Durchgesucht:"
constexpr int kValueColumn = 24;
}  // namespace run_screen

}  // namespace run
