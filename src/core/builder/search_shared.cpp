/*
 * Holds the best system that searches running side by side have found, and the steps they share. A
 * walk row by row starts with greedyStart and then asks nextTurn before each step, which offers
 * systems without holes, shrinks them through dropRows and looks at the clock and the other
 * searches at fixed intervals. The best rows are behind a mutex, while their count and the end
 * flag are atomics read without it. With turns, a condition variable lets one walker go on at a
 * time.
 */
#include "core/builder/search_shared.h"

#include <bit>

namespace core {

namespace {
constexpr int kGreedyCandidates = 12;
}

// Gives a copy made under the lock, so the caller can work on it while others offer.
std::vector<RowBits> SharedSearch::bestRows() {
  std::lock_guard<std::mutex> hold(lock);
  return best;
}

// Equal sizes are turned down, so the first system of a size stays. The count changes under the
// same lock as the rows: who sees the new count and then asks for the rows gets these or fewer.
void SharedSearch::offer(const std::vector<RowBits>& rows) {
  std::lock_guard<std::mutex> hold(lock);
  if (!best.empty() && rows.size() >= best.size()) return;
  best = rows;
  const int count = static_cast<int>(rows.size());
  bestCount = count;
  progress.bestRows = count;
  if (count <= limits.target) finished = true;
}

bool SharedSearch::pastTime() const {
  return (limits.stop != nullptr && limits.stop->load()) || std::chrono::steady_clock::now() >= limits.deadline;
}

// A used-up step budget ends this walker alone, whereas a passed deadline sets the flag that ends
// them all.
bool SharedSearch::over(std::uint64_t steps) {
  if (finished) return true;
  if (stepsPerThread != 0 && steps >= stepsPerThread) return true;
  if (limits.stop != nullptr && limits.stop->load()) return true;
  if (std::chrono::steady_clock::now() >= limits.deadline) return finished = true;
  return false;
}

void SharedSearch::awaitTurn(int walker) {
  if (!turns) return;
  std::unique_lock<std::mutex> hold(turns->lock);
  turns->passed.wait(hold, [&] { return turns->current == walker; });
}

namespace {
// With four walkers and number 3 done, walker 2 hands on to 0. The last one left gets its own
// number back.
int nextWalker(const SharedSearch::Turns& turns, int walker) {
  const int count = static_cast<int>(turns.done.size());
  for (int i = 1; i <= count; ++i) {
    const int next = (walker + i) % count;
    if (!turns.done[static_cast<std::size_t>(next)]) return next;
  }
  return walker;
}
}  // namespace

// A walker alone in the round is its own successor, so its wait ends at once.
void SharedSearch::passTurn(int walker) {
  if (!turns) return;
  std::unique_lock<std::mutex> hold(turns->lock);
  turns->current = nextWalker(*turns, walker);
  turns->passed.notify_all();
  turns->passed.wait(hold, [&] { return turns->current == walker; });
}

// A walker that ended without this call would still be given the turn, and the others would wait
// for good.
void SharedSearch::leaveTurns(int walker) {
  if (!turns) return;
  const std::lock_guard<std::mutex> hold(turns->lock);
  turns->done[static_cast<std::size_t>(walker)] = true;
  turns->current = nextWalker(*turns, walker);
  turns->passed.notify_all();
}

// The bounds are inclusive, and n must be at least 1: for 0 the upper bound would wrap round to
// the largest value.
std::uint64_t randomBelow(SearchRandom& random, std::uint64_t n) {
  return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random);
}

int randomBit(SearchRandom& random, RowBits mask) {
  std::uint64_t skip = randomBelow(random, static_cast<std::uint64_t>(bitCount(mask)));
  // Each round clears the lowest set bit: from bits 1, 2 and 4 with skip = 1, bit 1 goes and 2 is
  // the answer. The mask must not be empty.
  for (; skip > 0; --skip) mask &= mask - 1;
  return std::countr_zero(mask);
}

RowBits candidateFor(const CoverProblem& p, RowBits hole, SearchRandom& random) {
  RowBits row = 0;
  for (int placed = 0; placed < p.k && hole != 0; ++placed) {
    const int x = randomBit(random, hole);
    hole &= ~(RowBits{1} << x);
    row |= RowBits{1} << x;
  }
  const RowBits all = allIndices(p.v);
  while (bitCount(row) < p.k) row |= RowBits{1} << randomBit(random, all & ~row);
  return row;
}

namespace {
// Takes the row out again as the last one, so the state must come back as it was.
std::uint64_t holesWith(CoverState& state, RowBits row) {
  state.addRow(row);
  const std::uint64_t left = state.holeCount();
  state.removeRow(state.rowCount() - 1);
  return left;
}

std::size_t randomHole(CoverState& state, SearchRandom& random) {
  return static_cast<std::size_t>(randomBelow(random, state.holeCount()));
}
}  // namespace

void greedyStart(CoverState& state, SharedSearch& shared, SearchRandom& random) {
  if (!shared.start.empty()) state.replaceRows(shared.start);
  // Runs on after the deadline too, because the walk needs a system without holes to begin from.
  while (state.holeCount() > 0) {
    RowBits best = candidateFor(shared.p, state.holeMask(randomHole(state, random)), random);
    if (!shared.pastTime()) {
      std::uint64_t bestLeft = holesWith(state, best);
      for (int c = 1; c < kGreedyCandidates; ++c) {
        const RowBits row = candidateFor(shared.p, state.holeMask(randomHole(state, random)), random);
        const std::uint64_t left = holesWith(state, row);
        if (left < bestLeft) best = row, bestLeft = left;
      }
    }
    state.addRow(best);
  }
}

bool dropRows(CoverState& state, SharedSearch& shared) {
  while (true) {
    if (shared.finished) return false;
    if (state.holeCount() > 0 && static_cast<int>(state.rowCount()) < shared.bestCount)
      return state.rowCount() > shared.fixed.size();
    if (state.rowCount() == shared.fixed.size()) return false;
    // The fixed rows stand at the front, so the search for the cheapest row begins behind them.
    std::size_t cheapest = shared.fixed.size();
    std::uint64_t least = 0;
    for (std::size_t i = shared.fixed.size(); i < state.rowCount(); ++i) {
      if (shared.pastTime()) return false;
      const std::uint64_t cost = state.removalCost(i);
      if (i == shared.fixed.size() || cost < least) cheapest = i, least = cost;
    }
    state.removeRow(cheapest);
    if (state.holeCount() == 0) shared.offer(state.rows());
  }
}

WalkTurn nextTurn(CoverState& state, SharedSearch& shared, int walker, std::uint64_t steps) {
  if (state.holeCount() == 0) {
    shared.offer(state.rows());
    return dropRows(state, shared) ? WalkTurn::offered : WalkTurn::stop;
  }
  if (steps % shared.checkEvery != 0) return WalkTurn::step;
  shared.passTurn(walker);
  shared.progress.holes = static_cast<long long>(state.holeCount());
  shared.progress.steps = steps;
  if (shared.over(steps)) return WalkTurn::stop;
  // Another search found a smaller system: go on from it, one row fewer.
  if (static_cast<int>(state.rowCount()) < shared.bestCount) return WalkTurn::step;
  // The system taken over has no holes and is too large by at least one row, so dropRows has to
  // open it before the walk can go on.
  state.replaceRows(shared.bestRows());
  return dropRows(state, shared) ? WalkTurn::taken : WalkTurn::stop;
}

}  // namespace core
