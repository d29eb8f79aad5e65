#include "core/builder/guarantee_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>

#include "core/builder/orbit_search.h"
#include "core/builder/search_shared.h"
#include "core/builder/tabu_search.h"

namespace core {

namespace {

constexpr std::uint64_t kMostMSets = 16'000'000;                 // C(49, 6) = 13,983,816
constexpr std::uint64_t kStateBytesForAllThreads = 600'000'000;  // fewer threads for the largest cases
constexpr int kBytesPerMSet = 9;  // its count, its place in the hole list, the list itself

constexpr std::uint64_t kCheckEvery = 256;
constexpr std::uint64_t kStepsPerCheckedSuperset = 16;
constexpr int kTemperatureSamples = 200;
constexpr double kStartAcceptance = 0.3;  // of an average step uphill, at the start temperature
constexpr double kCooling = 0.998;
constexpr double kFrozen = 0.02;  // of the start temperature: then heat again

// Simulated annealing over single numbers of rows.
class Annealer {
 public:
  Annealer(SharedSearch& shared, int walker, std::uint64_t seed)
      : s_(shared), walker_(walker), state_(shared.tables), random_(seed) {
    for (RowBits row : shared.fixed) state_.addRow(row);
  }

  void run() {
    greedyStart(state_, s_, random_);
    s_.offer(state_.rows());
    std::uint64_t steps = 0;
    double start = startTemperature(), temperature = start;
    const std::uint64_t coolEvery = std::max<std::uint64_t>(64, 2 * (state_.rowCount() - s_.fixed.size()));
    while (true) {
      // The temperature stays over a new size: the system just found is a good start for it.
      const WalkTurn turn = nextTurn(state_, s_, walker_, steps);
      if (turn == WalkTurn::stop) return;
      if (turn == WalkTurn::offered) continue;
      step(temperature);
      ++steps;
      if (steps % coolEvery == 0) {
        temperature *= kCooling;
        if (temperature < start * kFrozen) temperature = start;
      }
    }
  }

 private:
  // One step: a hole, a row meeting it in the most numbers, one of the row's other numbers
  // out and one of the hole's in; kept when it opens no more holes than the temperature allows.
  void step(double temperature) {
    const RowBits hole = state_.holeMask(static_cast<std::size_t>(randomBelow(random_, state_.holeCount())));
    int most = -1;
    ties_.clear();
    for (std::size_t i = s_.fixed.size(); i < state_.rowCount(); ++i) {
      const int meet = bitCount(state_.row(i) & hole);
      if (meet > most) most = meet, ties_.clear();
      if (meet == most) ties_.push_back(i);
    }
    if (most < 0) return;
    const std::size_t chosen = ties_[static_cast<std::size_t>(randomBelow(random_, ties_.size()))];
    const RowBits row = state_.row(chosen);
    const int out = randomBit(random_, row & ~hole), in = randomBit(random_, hole & ~row);
    const auto before = static_cast<double>(state_.holeCount());
    state_.swapNumber(chosen, out, in);
    const double rise = static_cast<double>(state_.holeCount()) - before;
    if (rise > 0 && std::uniform_real_distribution<double>(0, 1)(random_) >= std::exp(-rise / temperature))
      state_.swapNumber(chosen, in, out);
  }

  // The average rise of a step uphill, measured on steps that are undone, sets the start.
  double startTemperature() {
    if (state_.holeCount() > 0 || state_.rowCount() == s_.fixed.size()) return 1.0;
    double sum = 0;
    int ups = 0;
    const RowBits all = allIndices(s_.p.v);
    for (int i = 0; i < kTemperatureSamples && !s_.pastTime(); ++i) {
      const std::size_t r =
          s_.fixed.size() + static_cast<std::size_t>(randomBelow(random_, state_.rowCount() - s_.fixed.size()));
      const RowBits row = state_.row(r);
      if ((all & ~row) == 0) break;
      const int out = randomBit(random_, row), in = randomBit(random_, all & ~row);
      const auto before = static_cast<double>(state_.holeCount());
      state_.swapNumber(r, out, in);
      const double rise = static_cast<double>(state_.holeCount()) - before;
      state_.swapNumber(r, in, out);
      if (rise > 0) sum += rise, ++ups;
    }
    return ups == 0 ? 1.0 : sum / ups / -std::log(kStartAcceptance);
  }

  SharedSearch& s_;
  int walker_;
  CoverState state_;
  SearchRandom random_;
  std::vector<std::size_t> ties_;  // the rows meeting the hole in the most numbers
};

void runSearch(SharedSearch& shared, SearchKind kind, CyclicGroup group, int thread, std::uint64_t seed) {
  constexpr int kKinds = 4;
  constexpr std::array<SearchKind, kKinds> kMix = {SearchKind::tabu, SearchKind::orbits, SearchKind::annealing,
                                                   SearchKind::orbits};
  const int v = shared.p.v;
  if (kind == SearchKind::mix) {
    kind = kMix[static_cast<std::size_t>(thread % kKinds)];
    const std::vector<CyclicGroup> groups = mixGroups(v);
    if (kind == SearchKind::orbits) group = groups[static_cast<std::size_t>(thread / 2) % groups.size()];
  }
  if (kind == SearchKind::orbitsOfAll) group = {1, v};
  if (kind == SearchKind::orbitsFixingOne) group = {1, v - 1};
  switch (kind) {
    case SearchKind::tabu: runTabuSearch(shared, thread, seed); break;
    case SearchKind::orbitsFixingOne:
    case SearchKind::orbitsOfAll:
    case SearchKind::orbits:
      runOrbitSearch(shared, group, thread, seed);
      // Where no orbit fits below the best system any more, the thread goes on row by row.
      if (!shared.finished && !shared.pastTime()) runTabuSearch(shared, thread, seed);
      break;
    default: Annealer(shared, thread, seed).run(); break;
  }
}

}  // namespace

std::vector<CyclicGroup> mixGroups(int v) {
  // The cycle of all numbers but one and of all first (20 numbers 4 wenn 5 in 135 rows under
  // the cycle of 20), then two cycles of half the numbers (14 numbers 5 wenn 5 in the published
  // 371 under two of 7), the cycle of all but two, two cycles fixing one, the cycle of all but
  // three, three cycles. A group that does not fit the problem leaves its thread to the tabu
  // search.
  return {{1, v - 1}, {1, v}, {2, v / 2}, {1, v - 2}, {2, (v - 1) / 2}, {1, v - 3}, {3, v / 3}};
}

bool coverSearchFits(const CoverProblem& p) {
  return p.v >= p.k && p.v <= kMostIndices && p.k >= p.t && p.m >= p.t && p.v >= p.m && p.t >= 1 &&
         p.m < kMostSetSize && p.k < kMostSetSize && binomial(p.v, p.m) <= kMostMSets;
}

std::vector<RowBits> searchCover(const CoverProblem& problem, const std::vector<RowBits>& fixed, int threads,
                                 std::uint64_t seed, const SearchLimits& limits, SearchProgress& progress,
                                 SearchKind kind, CyclicGroup group, bool inTurns, const std::vector<RowBits>& start) {
  const CoverTables tables(problem);
  const std::uint64_t stateBytes = std::uint64_t{kBytesPerMSet} * tables.mSets() + 1;
  threads = static_cast<int>(std::clamp<std::uint64_t>(kStateBytesForAllThreads / stateBytes, 1,
                                                       static_cast<std::uint64_t>(std::max(threads, 1))));
  SharedSearch shared(tables, fixed, limits, progress);
  shared.start = start;
  if (!start.empty()) shared.offer(start);
  // Where a t-set reaches many m-sets a step is slow: the clock is read more often.
  shared.checkEvery = std::max<std::uint64_t>(
      1, kCheckEvery * kStepsPerCheckedSuperset /
             std::max<std::uint64_t>(1, binomial(problem.v - problem.t, problem.m - problem.t)));
  shared.stepsPerThread =
      limits.steps == 0 ? 0 : std::max<std::uint64_t>(1, limits.steps / static_cast<std::uint64_t>(threads));
  if (threads == 1) {
    runSearch(shared, kind, group, 0, seed);
  } else {
    if (inTurns) {
      shared.turns = std::make_unique<SharedSearch::Turns>();
      shared.turns->done.assign(static_cast<std::size_t>(threads), false);
    }
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i)
      running.emplace_back([&shared, kind, group, seed, i] {
        shared.awaitTurn(i);
        runSearch(shared, kind, group, i, seed + static_cast<std::uint64_t>(i));
        shared.leaveTurns(i);
      });
    for (auto& thread : running) thread.join();
  }
  return shared.best;
}

std::uint64_t coverHoles(const CoverProblem& problem, const std::vector<RowBits>& rows) {
  const CoverTables tables(problem);
  CoverState state(tables);
  for (RowBits row : rows) state.addRow(row);
  return state.holeCount();
}

std::vector<RowBits> withoutSpareRows(const CoverProblem& problem, const std::vector<RowBits>& rows) {
  const CoverTables tables(problem);
  CoverState state(tables);
  for (RowBits row : rows) state.addRow(row);
  // The last row takes the place of one taken out, and it has been looked at already.
  for (std::size_t i = state.rowCount(); i-- > 0;)
    if (state.removalCost(i) == 0) state.removeRow(i);
  std::vector<RowBits> kept = state.rows();
  std::sort(kept.begin(), kept.end());
  return kept;
}

}  // namespace core
