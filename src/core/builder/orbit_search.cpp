/*
 * Walks through systems made of whole orbits of a cyclic shift, with one first row per orbit in
 * reps_ and the full rows in a CoverState. A greedy start covers the holes orbit by orbit; the
 * main loop then takes orbits out to get below the shared best size and closes the new holes by
 * changing one orbit per step. The state holds the fixed rows first, then n_ rows in shift order
 * for each orbit, and the index arithmetic rests on that layout. Systems without holes go out
 * through SharedSearch::offer, whose best count and end flag steer the loop in return.
 */
#include "core/builder/orbit_search.h"

#include <algorithm>
#include <bit>

namespace core {

namespace {

constexpr int kGreedyOrbitCandidates = 6;
constexpr int kWholeOrbitTries = 2;
constexpr int kMostFruitlessRounds = 100;  // of the greedy start without a full orbit through a hole
constexpr std::uint64_t kShortestTenure = 1;
constexpr std::uint64_t kOrbitsPerTenureStep = 4;
constexpr std::uint64_t kTenureSpread = 2;

struct OrbitMove {
  std::size_t orbit = 0;
  int out = -1, in = -1;  // in the orbit's first row; out < 0: the orbit replaced
  RowBits replacement = 0;
};

class OrbitWalker {
 public:
  OrbitWalker(SharedSearch& shared, const CyclicGroup& group, int walker, std::uint64_t seed)
      : s_(shared),
        walker_(walker),
        n_(group.length),
        cycles_(group.cycles),
        cycleMask_(allIndices(group.length)),
        state_(shared.tables),
        random_(seed) {
    for (RowBits row : shared.fixed) state_.addRow(row);
  }

  void run() {
    greedyStart();
    // The greedy start can give up with holes left; without an orbit there is nothing to move.
    if (state_.holeCount() > 0 && reps_.empty()) return;
    newSize();
    std::uint64_t steps = 0;
    while (true) {
      if (state_.holeCount() == 0) {
        s_.offer(state_.rows());
        if (!dropBelowBest()) return;
        continue;
      }
      {
        if (steps % s_.checkEvery == 0) s_.passTurn(walker_);
        s_.progress.holes = static_cast<long long>(state_.holeCount());
        if (s_.over(steps)) return;
        // Another search may have lowered the best count meanwhile, so the walk has to shrink
        // again before its next step.
        if (static_cast<int>(state_.rowCount()) >= s_.bestCount && !dropBelowBest()) return;
      }
      step();
      ++steps;
    }
  }

 private:
  std::size_t first(std::size_t orbit) const { return s_.fixed.size() + orbit * static_cast<std::size_t>(n_); }
  // Turns x within its own cycle and leaves the numbers behind the cycles alone: with cycles of 5,
  // x = 7 moved by 4 gives 5 + (2 + 4) % 5 = 6.
  int shifted(int x, int by) const { return x < cycles_ * n_ ? x / n_ * n_ + (x % n_ + by) % n_ : x; }
  RowBits shifted(RowBits row, int by) const {
    if (by == 0 || by == n_) return row;
    RowBits out = row & ~allIndices(cycles_ * n_);
    for (int c = 0; c < cycles_; ++c) {
      const RowBits cyc = row >> (c * n_) & cycleMask_;
      // Bits pushed over the end of the cycle come back at its start: for length 5, {0, 4} moved
      // by 1 becomes {0, 1}.
      out |= (((cyc << by) | (cyc >> (n_ - by))) & cycleMask_) << (c * n_);
    }
    return out;
  }
  // The shifts that leave a row unchanged form a subgroup, so the smallest of them divides n_ and
  // testing proper divisors is enough (1, 2 and 3 for length 6). On a shorter orbit the n_ rows
  // would repeat each other.
  bool fullOrbit(RowBits row) const {
    for (int by = 1; by < n_; ++by)
      if (n_ % by == 0 && shifted(row, by) == row) return false;
    return true;
  }

  void addOrbit(RowBits rep) {
    reps_.push_back(rep);
    for (int by = 0; by < n_; ++by) state_.addRow(shifted(rep, by));
  }
  // Works at the end only, so the places of the other orbits stay valid.
  void removeLastOrbit() {
    for (int by = 0; by < n_; ++by) state_.removeRow(state_.rowCount() - 1);
    reps_.pop_back();
  }
  void setOrbit(std::size_t orbit, RowBits rep) {
    for (int by = 0; by < n_; ++by) state_.replaceRow(first(orbit) + static_cast<std::size_t>(by), shifted(rep, by));
    reps_[orbit] = rep;
  }
  // Row `by` gets both numbers shifted by the same amount, so the rows stay one orbit. Calling it
  // again with out and in exchanged undoes it.
  void swapInOrbit(std::size_t orbit, int out, int in) {
    for (int by = 0; by < n_; ++by)
      state_.swapNumber(first(orbit) + static_cast<std::size_t>(by), shifted(out, by), shifted(in, by));
    reps_[orbit] = (reps_[orbit] & ~(RowBits{1} << out)) | RowBits{1} << in;
  }

  // Orbits of rows through random holes, the best of a few each time, until no hole is left.
  void greedyStart() {
    int fruitless = 0;
    while (state_.holeCount() > 0 && fruitless < kMostFruitlessRounds) {
      RowBits best = 0;
      std::uint64_t bestLeft = 0;
      for (int c = 0; c < kGreedyOrbitCandidates; ++c) {
        const RowBits hole = state_.holeMask(static_cast<std::size_t>(randomBelow(random_, state_.holeCount())));
        RowBits row = candidateFor(s_.p, hole, random_);
        // A row on a shorter orbit: t numbers of the hole and the rest at random instead.
        if (!fullOrbit(row)) row = rowThrough(hole);
        if (!fullOrbit(row)) continue;
        // Once the time is up the first usable candidate is enough, but the start still goes on
        // until the holes are closed.
        if (best != 0 && s_.pastTime()) break;
        addOrbit(row);
        const std::uint64_t left = state_.holeCount();
        removeLastOrbit();
        if (best == 0 || left < bestLeft) best = row, bestLeft = left;
      }
      if (best == 0) {
        ++fruitless;
        continue;
      }
      fruitless = 0;
      addOrbit(best);
      if (s_.finished) return;
    }
    if (state_.holeCount() == 0) s_.offer(state_.rows());
  }

  // Cheapest orbits out until the system is smaller than the best one found; false when no
  // orbit is left to move, one fewer would be too few, or the search is over.
  bool dropBelowBest() {
    while (static_cast<int>(state_.rowCount()) >= s_.bestCount || state_.holeCount() == 0) {
      if (reps_.empty() || s_.finished || s_.pastTime()) return false;
      // One orbit fewer would go below the size the search ends at (a lower bound or the
      // best published size): the rows are left to the searches row by row.
      if (static_cast<int>(state_.rowCount()) - n_ < s_.limits.target) return false;
      std::size_t cheapest = 0;
      std::uint64_t least = 0;
      for (std::size_t i = 0; i < reps_.size(); ++i) {
        const std::uint64_t cost = state_.removalCost(first(i), static_cast<std::size_t>(n_));
        if (i == 0 || cost < least) cheapest = i, least = cost;
      }
      // The last orbit moves into the gap before the tail is cut off, which keeps the rows without
      // gaps.
      if (cheapest + 1 != reps_.size()) setOrbit(cheapest, reps_.back());
      removeLastOrbit();
      if (state_.holeCount() == 0) s_.offer(state_.rows());
    }
    newSize();
    return !reps_.empty();
  }

  // Bars and the fewest holes hold for one size only: after a drop the orbits may have changed
  // places, and a larger system's hole count is no measure.
  void newSize() {
    fewestHoles_ = state_.holeCount();
    barredUntil_.assign(reps_.size(), 0);
    clock_ = 0;
    tenure_ = kShortestTenure + reps_.size() / kOrbitsPerTenureStep;
  }

  // Needs a hole of at least t numbers, since a draw from an empty mask is not possible.
  RowBits rowThrough(RowBits hole) {
    RowBits row = 0;
    for (int placed = 0; placed < s_.p.t; ++placed) row |= RowBits{1} << randomBit(random_, hole & ~row);
    while (bitCount(row) < s_.p.k) row |= RowBits{1} << randomBit(random_, allIndices(s_.p.v) & ~row);
    return row;
  }

  void step() {
    ++clock_;
    const int t = s_.p.t;
    const RowBits hole = state_.holeMask(static_cast<std::size_t>(randomBelow(random_, state_.holeCount())));
    // The swaps of one number in an orbit's rows that cover the hole, each weighed.
    moves_.clear();
    for (std::size_t i = 0; i < reps_.size(); ++i) {
      for (int by = 0; by < n_; ++by) {
        const RowBits row = state_.row(first(i) + static_cast<std::size_t>(by));
        // A row with t - 1 numbers of the hole covers it after one swap, as long as the number
        // going out is not in the hole.
        if (bitCount(row & hole) != t - 1) continue;
        for (RowBits outs = row & ~hole; outs != 0; outs &= outs - 1) {
          // Row `by` is the first row shifted by `by`, so n_ - by more leads back to it: for
          // length 7 and by = 2, number 1 comes from 6.
          const int out = shifted(std::countr_zero(outs), n_ - by);
          for (RowBits ins = hole & ~row; ins != 0; ins &= ins - 1) {
            const int in = shifted(std::countr_zero(ins), n_ - by);
            if (fullOrbit((reps_[i] & ~(RowBits{1} << out)) | RowBits{1} << in)) moves_.push_back({i, out, in, 0});
          }
        }
      }
    }
    BestMove<OrbitMove> best;
    for (const OrbitMove& move : moves_) {
      // Each move is made, counted and undone, so the next one is weighed against the same system.
      swapInOrbit(move.orbit, move.out, move.in);
      const std::uint64_t holes = state_.holeCount();
      swapInOrbit(move.orbit, move.in, move.out);
      best.weigh(move, holes, clock_ < barredUntil_[move.orbit], fewestHoles_, random_);
    }
    for (int n = 0; n < kWholeOrbitTries && !reps_.empty(); ++n) {
      const std::size_t i = static_cast<std::size_t>(randomBelow(random_, reps_.size()));
      const int by = static_cast<int>(randomBelow(random_, static_cast<std::uint64_t>(n_)));
      // Turned back by `by`, so that row `by` of the new orbit is the row through the hole.
      const RowBits replacement = shifted(rowThrough(hole), n_ - by);
      if (!fullOrbit(replacement)) continue;
      const RowBits old = reps_[i];
      setOrbit(i, replacement);
      const std::uint64_t holes = state_.holeCount();
      setOrbit(i, old);
      best.weigh({i, -1, -1, replacement}, holes, clock_ < barredUntil_[i], fewestHoles_, random_);
    }
    // Nothing is found when there is no move or all are barred; the clock has still advanced, so
    // bars run out.
    if (!best.found()) return;
    const OrbitMove& move = best.move;
    if (move.out >= 0)
      swapInOrbit(move.orbit, move.out, move.in);
    else
      setOrbit(move.orbit, move.replacement);
    // With 20 orbits tenure_ is 1 + 20 / 4 = 6, so an orbit changed at clock 10 is barred until
    // 16, 17 or 18.
    barredUntil_[move.orbit] = clock_ + tenure_ + randomBelow(random_, kTenureSpread + 1);
    fewestHoles_ = std::min(fewestHoles_, state_.holeCount());
  }

  SharedSearch& s_;
  int walker_;
  int n_, cycles_;
  RowBits cycleMask_;
  CoverState state_;
  SearchRandom random_;
  std::vector<RowBits> reps_;  // each orbit's first row; its rows stand at first(orbit) on
  std::vector<std::uint64_t> barredUntil_;
  std::vector<OrbitMove> moves_;
  std::uint64_t clock_ = 0, tenure_ = kShortestTenure, fewestHoles_ = 0;
};

}  // namespace

// For rows of 6 over 27 numbers, two cycles of 13 fit and leave one number fixed; a single cycle
// of 5 does not.
bool orbitSearchFits(const CoverProblem& p, const CyclicGroup& group) {
  return p.v > p.k && group.cycles >= 1 && group.length > 1 && group.cycles * group.length <= p.v &&
         group.cycles * group.length >= p.k;
}

void runOrbitSearch(SharedSearch& shared, const CyclicGroup& group, int walker, std::uint64_t seed) {
  if (orbitSearchFits(shared.p, group)) OrbitWalker(shared, group, walker, seed).run();
}

}  // namespace core
