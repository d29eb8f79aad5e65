#include "core/builder/guarantee_search.h"

#include "core/base/combinatorics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <thread>

namespace core {

namespace {

constexpr int kMostIndices = kMostSetIndices;

using Set = std::array<int, kMostSetSize>;

// The colex rank of an ascending set.
std::uint32_t rankOf(const Set& a, int size) { return static_cast<std::uint32_t>(colexRank(a, size)); }

// The ascending set of a colex rank.
Set setOf(std::uint32_t rank, int size, int v) {
  Set out{};
  colexIndices(rank, size, v, out);
  return out;
}

RowBits maskOf(const Set& a, int size) {
  RowBits mask = 0;
  for (int i = 0; i < size; ++i) mask |= RowBits{1} << a[static_cast<std::size_t>(i)];
  return mask;
}

int elementsOf(RowBits mask, Set& out) {
  int n = 0;
  for (; mask != 0 && n < kMostSetSize; mask &= mask - 1) out[static_cast<std::size_t>(n++)] = std::countr_zero(mask);
  return n;
}

// Calls f with each `size`-subset of the ascending `items` (n of them), ascending, as a Set.
template <class F>
void forEachCombination(const int* items, int n, int size, F&& f) {
  if (size > n) return;
  std::array<int, kMostSetSize> at{};
  for (int i = 0; i < size; ++i) at[static_cast<std::size_t>(i)] = i;
  Set chosen{};
  while (true) {
    for (int i = 0; i < size; ++i) chosen[static_cast<std::size_t>(i)] = items[at[static_cast<std::size_t>(i)]];
    f(chosen);
    int i = size - 1;
    while (i >= 0 && at[static_cast<std::size_t>(i)] == n - size + i) --i;
    if (i < 0) return;
    ++at[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < size; ++j) at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
  }
}

constexpr std::uint64_t kMostSupersetEntries = 48'000'000;       // the table of m-sets through each t-set
constexpr std::uint64_t kStateBytesForAllThreads = 600'000'000;  // fewer threads for the largest cases
constexpr int kBytesPerMSet = 9;  // its count, its place in the hole list, the list itself

std::uint64_t supersetEntries(const CoverProblem& p) { return binomial(p.v, p.t) * binomial(p.v - p.t, p.m - p.t); }

// The m-sets through every t-set, by colex rank, built once and shared by the searches; for
// problems too large to list them, computed when needed.
class CoverTables {
 public:
  explicit CoverTables(const CoverProblem& p)
      : p_(p),
        tSets_(static_cast<std::uint32_t>(binomial(p.v, p.t))),
        mSets_(static_cast<std::uint32_t>(binomial(p.v, p.m))),
        per_(static_cast<std::uint32_t>(binomial(p.v - p.t, p.m - p.t))) {
    if (supersetEntries(p) > kMostSupersetEntries) return;
    supersets_.reserve(static_cast<std::size_t>(supersetEntries(p)));
    for (std::uint32_t q = 0; q < tSets_; ++q) computeSupersets(q, [&](std::uint32_t m) { supersets_.push_back(m); });
  }

  std::uint32_t tSets() const { return tSets_; }
  std::uint32_t mSets() const { return mSets_; }

  template <class F>
  void forEachSuperset(std::uint32_t tRank, F&& f) const {
    if (supersets_.empty()) {
      computeSupersets(tRank, f);
      return;
    }
    const std::uint32_t* at = supersets_.data() + static_cast<std::size_t>(tRank) * per_;
    for (std::uint32_t i = 0; i < per_; ++i) f(at[i]);
  }

 private:
  template <class F>
  void computeSupersets(std::uint32_t tRank, F&& f) const {
    const Set q = setOf(tRank, p_.t, p_.v);
    const RowBits qMask = maskOf(q, p_.t);
    std::array<int, kMostIndices> rest{};
    int n = 0;
    for (int i = 0; i < p_.v; ++i)
      if (!(qMask >> i & 1)) rest[static_cast<std::size_t>(n++)] = i;
    forEachCombination(rest.data(), n, p_.m - p_.t, [&](const Set& extra) {
      Set merged{};
      std::merge(q.begin(), q.begin() + p_.t, extra.begin(), extra.begin() + (p_.m - p_.t), merged.begin());
      f(rankOf(merged, p_.m));
    });
  }

  CoverProblem p_;
  std::uint32_t tSets_, mSets_, per_;
  std::vector<std::uint32_t> supersets_;
};

// Rows and their bookkeeping: rows[0, fixed) stay, the others are the search's.
class CoverState {
 public:
  CoverState(const CoverProblem& p, const CoverTables& tables)
      : p_(p),
        tables_(tables),
        tCount_(tables.tSets(), 0),
        mCount_(tables.mSets(), 0),
        place_(tables.mSets()),
        holes_(tables.mSets()) {
    for (std::uint32_t i = 0; i < tables.mSets(); ++i) place_[i] = holes_[i] = i;
  }

  std::size_t rowCount() const { return rows_.size(); }
  RowBits row(std::size_t i) const { return rows_[i]; }
  const std::vector<RowBits>& rows() const { return rows_; }
  std::uint64_t holeCount() const { return holes_.size(); }
  std::uint32_t hole(std::size_t i) const { return holes_[i]; }

  void addRow(RowBits row) {
    rows_.push_back(row);
    forEachTSet(row, -1, [&](std::uint32_t q) { tUp(q); });
  }
  // All rows out, then these in.
  void replaceRows(const std::vector<RowBits>& rows) {
    while (!rows_.empty()) removeRow(rows_.size() - 1);
    for (RowBits row : rows) addRow(row);
  }
  // Takes row i out; the last row takes its place.
  void removeRow(std::size_t i) {
    forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
    rows_[i] = rows_.back();
    rows_.pop_back();
  }
  // Row i without `out` and with `in`.
  void swapNumber(std::size_t i, int out, int in) {
    forEachTSet(rows_[i], out, [&](std::uint32_t q) { tDown(q); });
    rows_[i] = (rows_[i] & ~(RowBits{1} << out)) | RowBits{1} << in;
    forEachTSet(rows_[i], in, [&](std::uint32_t q) { tUp(q); });
  }
  // The holes that taking row i out would open.
  std::uint64_t removalCost(std::size_t i) {
    const std::uint64_t before = holes_.size();
    forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tDown(q); });
    const std::uint64_t cost = holes_.size() - before;
    forEachTSet(rows_[i], -1, [&](std::uint32_t q) { tUp(q); });
    return cost;
  }

 private:
  // The t-subsets of a row (those holding `through` when it is not -1), by rank.
  template <class F>
  void forEachTSet(RowBits row, int through, F&& f) const {
    Set items{};
    const int n = elementsOf(row, items);
    forEachCombination(items.data(), n, p_.t, [&](const Set& q) {
      if (through < 0 || std::find(q.begin(), q.begin() + p_.t, through) != q.begin() + p_.t) f(rankOf(q, p_.t));
    });
  }
  void tUp(std::uint32_t q) {
    if (tCount_[q]++ != 0) return;
    tables_.forEachSuperset(q, [&](std::uint32_t m) {
      if (mCount_[m]++ == 0) closeHole(m);
    });
  }
  void tDown(std::uint32_t q) {
    if (--tCount_[q] != 0) return;
    tables_.forEachSuperset(q, [&](std::uint32_t m) {
      if (--mCount_[m] == 0) openHole(m);
    });
  }
  void openHole(std::uint32_t m) {
    place_[m] = static_cast<std::uint32_t>(holes_.size());
    holes_.push_back(m);
  }
  void closeHole(std::uint32_t m) {
    const std::uint32_t at = place_[m], last = holes_.back();
    holes_[at] = last;
    place_[last] = at;
    holes_.pop_back();
  }

  CoverProblem p_;
  const CoverTables& tables_;
  std::vector<RowBits> rows_;
  std::vector<std::uint16_t> tCount_;
  std::vector<std::uint8_t> mCount_;
  std::vector<std::uint32_t> place_;
  std::vector<std::uint32_t> holes_;
};

// What the searches share: the best system and when to end.
struct SharedSearch {
  SharedSearch(const CoverProblem& problem, const CoverTables& t, const std::vector<RowBits>& f, const SearchLimits& l,
               SearchProgress& pr)
      : p(problem), tables(t), fixed(f), limits(l), progress(pr) {}
  const CoverProblem& p;
  const CoverTables& tables;
  const std::vector<RowBits>& fixed;
  const SearchLimits& limits;
  SearchProgress& progress;
  std::uint64_t stepsPerThread = 0;
  std::uint64_t checkEvery = 1;  // steps between looks at the clock
  std::mutex lock;
  std::vector<RowBits> best;
  std::atomic<int> bestCount{std::numeric_limits<int>::max()};
  std::atomic<bool> finished{false};

  std::vector<RowBits> bestRows() {
    std::lock_guard<std::mutex> hold(lock);
    return best;
  }
  void offer(const std::vector<RowBits>& rows) {
    std::lock_guard<std::mutex> hold(lock);
    if (!best.empty() && rows.size() >= best.size()) return;
    best = rows;
    const int count = static_cast<int>(rows.size());
    bestCount = count;
    progress.bestRows = count;
    if (count <= limits.target) finished = true;
  }
  bool pastTime() const {
    return (limits.stop != nullptr && limits.stop->load()) || std::chrono::steady_clock::now() >= limits.deadline;
  }
  bool over(std::uint64_t steps) {
    if (finished) return true;
    if (stepsPerThread != 0 && steps >= stepsPerThread) return true;
    if (limits.stop != nullptr && limits.stop->load()) return true;
    if (std::chrono::steady_clock::now() >= limits.deadline) return finished = true;
    return false;
  }
};

constexpr int kGreedyCandidates = 12;
constexpr std::uint64_t kCheckEvery = 256;
constexpr std::uint64_t kStepsPerCheckedSuperset = 16;
constexpr int kTemperatureSamples = 200;
constexpr double kStartAcceptance = 0.3;  // of an average step uphill, at the start temperature
constexpr double kCooling = 0.998;
constexpr double kFrozen = 0.02;  // of the start temperature: then heat again

class Walker {
 public:
  Walker(SharedSearch& shared, std::uint64_t seed) : s_(shared), state_(shared.p, shared.tables), random_(seed) {
    for (RowBits row : shared.fixed) state_.addRow(row);
  }

  void run() {
    greedyStart();
    s_.offer(state_.rows());
    std::uint64_t steps = 0;
    double start = startTemperature(), temperature = start;
    const std::uint64_t coolEvery = std::max<std::uint64_t>(64, 2 * (state_.rowCount() - s_.fixed.size()));
    while (true) {
      if (state_.holeCount() == 0) {
        s_.offer(state_.rows());
        // The temperature stays: the system just found is a good start for one row fewer.
        if (!dropRows()) return;
        continue;
      }
      if (steps % s_.checkEvery == 0) {
        s_.progress.holes = static_cast<long long>(state_.holeCount());
        if (s_.over(steps)) return;
        // Another search found a smaller system: go on from it, one row fewer.
        if (static_cast<int>(state_.rowCount()) >= s_.bestCount) {
          state_.replaceRows(s_.bestRows());
          if (!dropRows()) return;
        }
      }
      step(temperature);
      ++steps;
      if (steps % coolEvery == 0) {
        temperature *= kCooling;
        if (temperature < start * kFrozen) temperature = start;
      }
    }
  }

 private:
  std::uint64_t below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(random_); }
  int randomBit(RowBits mask) {
    std::uint64_t skip = below(static_cast<std::uint64_t>(std::popcount(mask)));
    for (; skip > 0; --skip) mask &= mask - 1;
    return std::countr_zero(mask);
  }
  RowBits randomHoleMask() {
    const std::uint32_t m = state_.hole(static_cast<std::size_t>(below(state_.holeCount())));
    return maskOf(setOf(m, s_.p.m, s_.p.v), s_.p.m);
  }

  // A row through as many numbers of a hole as it holds, filled up at random.
  RowBits candidateFor(RowBits hole) {
    RowBits row = 0;
    for (int placed = 0; placed < s_.p.k && hole != 0; ++placed) {
      const int x = randomBit(hole);
      hole &= ~(RowBits{1} << x);
      row |= RowBits{1} << x;
    }
    const RowBits all = s_.p.v == kMostIndices ? ~RowBits{0} : (RowBits{1} << s_.p.v) - 1;
    while (std::popcount(row) < s_.p.k) row |= RowBits{1} << randomBit(all & ~row);
    return row;
  }

  // Adds the best of a few candidate rows until no hole is left. Once the time is up (or the
  // search is stopped) it takes each first candidate unweighed, so that a system is there soon.
  void greedyStart() {
    while (state_.holeCount() > 0) {
      RowBits best = candidateFor(randomHoleMask());
      if (!s_.pastTime()) {
        std::uint64_t bestLeft = holesWith(best);
        for (int c = 1; c < kGreedyCandidates; ++c) {
          const RowBits row = candidateFor(randomHoleMask());
          const std::uint64_t left = holesWith(row);
          if (left < bestLeft) best = row, bestLeft = left;
        }
      }
      state_.addRow(best);
    }
  }
  std::uint64_t holesWith(RowBits row) {
    state_.addRow(row);
    const std::uint64_t left = state_.holeCount();
    state_.removeRow(state_.rowCount() - 1);
    return left;
  }

  // One step: a hole, a row meeting it in the most numbers, one of the row's other numbers
  // out and one of the hole's in; kept when it opens no more holes than the temperature allows.
  void step(double temperature) {
    const RowBits hole = randomHoleMask();
    std::size_t chosen = 0;
    int most = -1, ties = 0;
    for (std::size_t i = s_.fixed.size(); i < state_.rowCount(); ++i) {
      const int meet = std::popcount(state_.row(i) & hole);
      if (meet > most) most = meet, ties = 0;
      if (meet == most && below(static_cast<std::uint64_t>(++ties)) == 0) chosen = i;
    }
    if (most < 0) return;
    const RowBits row = state_.row(chosen);
    const int out = randomBit(row & ~hole), in = randomBit(hole & ~row);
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
    for (int i = 0; i < kTemperatureSamples && !s_.pastTime(); ++i) {
      const std::size_t r = s_.fixed.size() + static_cast<std::size_t>(below(state_.rowCount() - s_.fixed.size()));
      const RowBits row = state_.row(r);
      const RowBits all = s_.p.v == kMostIndices ? ~RowBits{0} : (RowBits{1} << s_.p.v) - 1;
      if ((all & ~row) == 0) break;
      const int out = randomBit(row), in = randomBit(all & ~row);
      const auto before = static_cast<double>(state_.holeCount());
      state_.swapNumber(r, out, in);
      const double rise = static_cast<double>(state_.holeCount()) - before;
      state_.swapNumber(r, in, out);
      if (rise > 0) sum += rise, ++ups;
    }
    return ups == 0 ? 1.0 : sum / ups / -std::log(kStartAcceptance);
  }

  // Rows out, cheapest first, until holes are open and there are fewer rows than in the best
  // system yet; every system on the way without holes is offered. False when the search is
  // over or has no row of its own left to move.
  bool dropRows() {
    while (true) {
      if (s_.finished) return false;
      if (state_.holeCount() > 0 && static_cast<int>(state_.rowCount()) < s_.bestCount)
        return state_.rowCount() > s_.fixed.size();
      if (state_.rowCount() == s_.fixed.size()) return false;
      std::size_t cheapest = s_.fixed.size();
      std::uint64_t least = 0;
      for (std::size_t i = s_.fixed.size(); i < state_.rowCount(); ++i) {
        if (s_.pastTime()) return false;
        const std::uint64_t cost = state_.removalCost(i);
        if (i == s_.fixed.size() || cost < least) cheapest = i, least = cost;
      }
      state_.removeRow(cheapest);
      if (state_.holeCount() == 0) s_.offer(state_.rows());
    }
  }

  SharedSearch& s_;
  CoverState state_;
  std::mt19937_64 random_;
};

}  // namespace

std::vector<RowBits> searchCover(const CoverProblem& problem, const std::vector<RowBits>& fixed, int threads,
                                 std::uint64_t seed, const SearchLimits& limits, SearchProgress& progress) {
  const CoverTables tables(problem);
  const std::uint64_t stateBytes = std::uint64_t{kBytesPerMSet} * tables.mSets() + 1;
  threads = static_cast<int>(std::clamp<std::uint64_t>(kStateBytesForAllThreads / stateBytes, 1,
                                                       static_cast<std::uint64_t>(std::max(threads, 1))));
  SharedSearch shared(problem, tables, fixed, limits, progress);
  // Where a t-set reaches many m-sets a step is slow: the clock is read more often.
  shared.checkEvery = std::max<std::uint64_t>(
      1, kCheckEvery * kStepsPerCheckedSuperset /
             std::max<std::uint64_t>(1, binomial(problem.v - problem.t, problem.m - problem.t)));
  shared.stepsPerThread =
      limits.steps == 0 ? 0 : std::max<std::uint64_t>(1, limits.steps / static_cast<std::uint64_t>(threads));
  if (threads == 1) {
    Walker(shared, seed).run();
  } else {
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i)
      running.emplace_back([&shared, seed, i] { Walker(shared, seed + static_cast<std::uint64_t>(i)).run(); });
    for (auto& thread : running) thread.join();
  }
  return shared.best;
}

std::vector<RowBits> withoutSpareRows(const CoverProblem& problem, const std::vector<RowBits>& rows) {
  const CoverTables tables(problem);
  CoverState state(problem, tables);
  for (RowBits row : rows) state.addRow(row);
  // The last row takes the place of one taken out, and it has been looked at already.
  for (std::size_t i = state.rowCount(); i-- > 0;)
    if (state.removalCost(i) == 0) state.removeRow(i);
  std::vector<RowBits> kept = state.rows();
  std::sort(kept.begin(), kept.end());
  return kept;
}

}  // namespace core
