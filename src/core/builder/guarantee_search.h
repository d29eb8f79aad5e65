#pragma once
// The local search behind the system builder. Numbers are indices 0..v-1; a row is a bit mask
// of k of them. The rows give "t wenn m" when every m-set of the indices meets a row in at
// least t numbers. The search keeps, for every t-set, how many rows hold it and, for every
// m-set, how many of its t-subsets some row holds; an m-set with none is a hole. It starts
// from a greedy system, then walks rows one number at a time (simulated annealing, as the
// covering-design literature does it) towards no holes, and each time it gets there it drops
// the row that costs least and goes on with one row fewer.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

namespace core {

using RowBits = std::uint64_t;  // bit i: index i

struct CoverProblem {
  int v = 0;  // numbers
  int k = 0;  // numbers per row
  int t = 0;  // hits guaranteed ...
  int m = 0;  // ... when m of the numbers are drawn
};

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
};

// Runs `threads` searches side by side (thread i seeded with seed + i) over `fixed` rows that
// stay and further rows that the search chooses. Returns the smallest system found with no
// holes: the fixed rows first, then the chosen rows. The greedy start always completes, so a
// system is returned even when the limits end the search at once. The same problem, fixed
// rows, seed and step budget on one thread give the same rows.
std::vector<RowBits> searchCover(const CoverProblem& problem, const std::vector<RowBits>& fixed, int threads,
                                 std::uint64_t seed, const SearchLimits& limits, SearchProgress& progress);

// `rows` without each row, last first, whose removal opens no hole; ascending.
std::vector<RowBits> withoutSpareRows(const CoverProblem& problem, const std::vector<RowBits>& rows);

}  // namespace core
