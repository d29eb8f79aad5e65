#pragma once
// The local search behind the system builder, over the bookkeeping of core/cover_state.h.
// Several searches run side by side and share the best system: simulated annealing over
// single numbers of rows (as the covering-design literature does it), a tabu search over the
// best change that covers a hole (core/tabu_search.h), and a tabu search over the orbits of a
// cyclic group (core/orbit_search.h). Each starts from a greedy system, walks towards no
// holes, and each time it gets there drops the row (or orbit) that costs least and goes on
// with fewer; each goes on from a smaller system another one found.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/builder/cover_state.h"

namespace core {

// Whether the search's tables for the problem fit in memory at all (the m-sets of the numbers
// and the m-sets through every t-set).
bool coverSearchFits(const CoverProblem& problem);

// When a search stops: a step budget (0: none), a deadline, a stop flag (Ctrl-C), and a row
// count that ends it as soon as it is reached (a lower bound or the best published size).
struct SearchLimits {
  std::uint64_t steps = 0;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::atomic<bool>* stop = nullptr;
  int target = 0;
};

// What the searches report while they run, read by whoever shows progress.
struct SearchProgress {
  std::atomic<int> bestRows{std::numeric_limits<int>::max()};  // rows of the best system found
  std::atomic<long long> holes{-1};                            // holes of the system tried now
  std::atomic<std::uint64_t> steps{0};                         // of the walk running now, at its last look at the clock
};

// A group for the orbit search: `cycles` cycles of `length` numbers each, the first on
// 0..length-1, the next on the following numbers; the numbers after the last cycle stay fixed.
struct CyclicGroup {
  int cycles = 1;
  int length = 0;
};

// Which searches run. The mix gives thread i, by i mod 4: the tabu search, an orbit search, the
// annealing, an orbit search; the orbit searches take the groups of `mixGroups` in turn (the
// first under the cycle of all numbers but the last, the second under the cycle of all); one
// thread runs the tabu search alone. The others run that search on every thread (for tests and
// measurements), `orbits` under the group given.
enum class SearchKind { mix, annealing, tabu, orbitsFixingOne, orbitsOfAll, orbits };

// The groups the orbit searches of the mix take in turn over v numbers.
std::vector<CyclicGroup> mixGroups(int v);

// Runs `threads` searches side by side (thread i seeded with seed + i) over `fixed` rows that
// stay and further rows that the search chooses. Returns the smallest system found with no
// holes: the fixed rows first, then the chosen rows. The greedy start always completes, so a
// system is returned even when the limits end the search at once. The same problem, fixed
// rows, seed and step budget on one thread give the same rows. `inTurns`: the searches take
// turns instead (one at a time, each until its next look at the clock, in the order of their
// numbers), so that with a step budget the rows are the same on every run for any number of
// them; for the stored tables that only several searches beside each other find. `start`: a
// system without holes (the fixed rows first) that counts as found, and that the tabu search
// and the annealing begin from instead of a greedy system.
std::vector<RowBits> searchCover(const CoverProblem& problem, const std::vector<RowBits>& fixed, int threads,
                                 std::uint64_t seed, const SearchLimits& limits, SearchProgress& progress,
                                 SearchKind kind = SearchKind::mix, CyclicGroup group = {}, bool inTurns = false,
                                 const std::vector<RowBits>& start = {});

// The holes of `rows` for the problem, counted by the search's own bookkeeping.
std::uint64_t coverHoles(const CoverProblem& problem, const std::vector<RowBits>& rows);

// `rows` without each row, last first, whose removal opens no hole; ascending.
std::vector<RowBits> withoutSpareRows(const CoverProblem& problem, const std::vector<RowBits>& rows);

}  // namespace core
