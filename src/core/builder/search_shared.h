#pragma once
// What the searches running side by side share: the problem, the fixed rows, the best system
// found by any of them and when to end; and the steps they have in common: the greedy start,
// taking out the cheapest rows once a system has no holes, and random draws.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "core/builder/cover_state.h"
#include "core/builder/guarantee_search.h"

namespace core {

struct SharedSearch {
  SharedSearch(const CoverTables& t, const std::vector<RowBits>& f, const SearchLimits& l, SearchProgress& pr)
      : p(t.problem()), tables(t), fixed(f), limits(l), progress(pr) {}
  const CoverProblem& p;
  const CoverTables& tables;
  const std::vector<RowBits>& fixed;
  const SearchLimits& limits;
  SearchProgress& progress;
  std::uint64_t stepsPerThread = 0;
  std::uint64_t checkEvery = 1;  // steps between looks at the clock
  std::mutex lock;
  std::vector<RowBits> best;
  std::vector<RowBits> start;  // a system without holes to begin from instead of a greedy one
  std::atomic<int> bestCount{std::numeric_limits<int>::max()};
  std::atomic<bool> finished{false};

  // Searches that take turns: one at a time, in the order of their numbers, each until its next
  // look at the clock; with a step budget, the rows are the same on every run. Null: the
  // searches run side by side.
  struct Turns {
    std::mutex lock;
    std::condition_variable passed;
    int current = 0;
    std::vector<bool> done;
  };
  std::unique_ptr<Turns> turns;

  std::vector<RowBits> bestRows();
  void offer(const std::vector<RowBits>& rows);
  bool pastTime() const;
  // Whether a search that has taken `steps` steps is to end now.
  bool over(std::uint64_t steps);
  // With turns: search `walker` waits for its turn, hands it to the next one (and waits for
  // it again), or leaves the turns for good. Without turns they do nothing.
  void awaitTurn(int walker);
  void passTurn(int walker);
  void leaveTurns(int walker);
};

using SearchRandom = std::mt19937_64;

std::uint64_t randomBelow(SearchRandom& random, std::uint64_t n);
int randomBit(SearchRandom& random, RowBits mask);

// The best of the moves weighed in one step: the fewest holes after it, one of the equals at
// random. A move on a barred unit counts only where it leaves fewer holes than `fewest`, the
// fewest of any system of this size so far.
template <class Move>
struct BestMove {
  Move move{};
  std::uint64_t holes = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t ties = 0;

  void weigh(const Move& candidate, std::uint64_t holesAfter, bool barred, std::uint64_t fewest, SearchRandom& random) {
    if (barred && holesAfter >= fewest) return;
    if (holesAfter < holes) {
      move = candidate, holes = holesAfter, ties = 1;
    } else if (holesAfter == holes && randomBelow(random, ++ties) == 0) {
      move = candidate;
    }
  }
  bool found() const { return ties != 0; }
};

// A row through as many numbers of a hole as it holds, filled up at random.
RowBits candidateFor(const CoverProblem& p, RowBits hole, SearchRandom& random);

// Takes the search's start system where there is one; else adds the best of a few candidate
// rows until no hole is left. Once the time is up (or the search is stopped) it takes each
// first candidate unweighed, so that a system is there soon.
void greedyStart(CoverState& state, SharedSearch& shared, SearchRandom& random);

// Rows out, cheapest first, until holes are open and there are fewer rows than in the best
// system yet; every system on the way without holes is offered. False when the search is
// over or has no row of its own left to move.
bool dropRows(CoverState& state, SharedSearch& shared);

// What a walk over a fixed number of rows does before its next step. A system without holes is
// offered and a row dropped (`offered`: no step now); every `checkEvery` steps the holes are
// reported and, where another search found a smaller system, it is taken with a row fewer
// (`taken`: the step follows); `stop` when the search is over. Search `walker` hands on its
// turn at each of these looks (with turns).
enum class WalkTurn { step, offered, taken, stop };
WalkTurn nextTurn(CoverState& state, SharedSearch& shared, int walker, std::uint64_t steps);

}  // namespace core
