#include "core/builder/tabu_search.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace core {

namespace {

constexpr int kWholeRowTries = 4;  // rows offered a replacement through the hole per step
// A changed row stays barred for two or three steps, at random: longer bars (one step more for
// every eight rows) ended at 88 rows against 79 on 20 numbers 3 wenn 3.
constexpr std::uint64_t kTenure = 2;
constexpr std::uint64_t kTenureSpread = 1;

struct Move {
  std::size_t row = 0;
  int out = -1, in = -1;  // a swap; out < 0: the whole row replaced by `replacement`
  RowBits replacement = 0;
};

class TabuWalker {
 public:
  TabuWalker(SharedSearch& shared, int walker, std::uint64_t seed)
      : s_(shared), walker_(walker), state_(shared.tables), random_(seed) {
    for (RowBits row : shared.fixed) state_.addRow(row);
  }

  void run() {
    greedyStart(state_, s_, random_);
    s_.offer(state_.rows());
    std::uint64_t steps = 0;
    newSize();
    while (true) {
      const WalkTurn turn = nextTurn(state_, s_, walker_, steps);
      if (turn == WalkTurn::stop) return;
      if (turn != WalkTurn::step) newSize();
      if (turn == WalkTurn::offered) continue;
      step();
      ++steps;
    }
  }

 private:
  void newSize() {
    fewestHoles_ = state_.holeCount();
    changedAt_.assign(state_.rowCount(), 0);
    clock_ = 0;
  }

  bool barred(std::size_t row) const { return changedAt_[row] != 0 && clock_ < changedAt_[row]; }

  void step() {
    ++clock_;
    const RowBits hole = state_.holeMask(static_cast<std::size_t>(randomBelow(random_, state_.holeCount())));
    const int t = s_.p.t;
    BestMove<Move> best;
    const std::size_t first = s_.fixed.size(), rows = state_.rowCount();
    for (std::size_t i = first; i < rows; ++i) {
      const RowBits row = state_.row(i);
      if (bitCount(row & hole) != t - 1) continue;
      const bool isBarred = barred(i);
      for (RowBits outs = row & ~hole; outs != 0; outs &= outs - 1) {
        const int out = std::countr_zero(outs);
        for (RowBits ins = hole & ~row; ins != 0; ins &= ins - 1) {
          const int in = std::countr_zero(ins);
          state_.swapNumber(i, out, in);
          const std::uint64_t holes = state_.holeCount();
          state_.swapNumber(i, in, out);
          best.weigh({i, out, in, 0}, holes, isBarred, fewestHoles_, random_);
        }
      }
    }
    // A few rows replaced whole: t numbers of the hole and the rest of the row.
    for (int n = 0; n < kWholeRowTries && rows > first; ++n) {
      const std::size_t i = first + static_cast<std::size_t>(randomBelow(random_, rows - first));
      const RowBits row = state_.row(i);
      if (bitCount(row & hole) >= t - 1) continue;
      RowBits replacement = 0, from = hole;
      for (int placed = 0; placed < t; ++placed) {
        const int x = randomBit(random_, from);
        from &= ~(RowBits{1} << x);
        replacement |= RowBits{1} << x;
      }
      RowBits rest = row & ~hole;
      while (bitCount(replacement) < s_.p.k && rest != 0) {
        const int x = randomBit(random_, rest);
        rest &= ~(RowBits{1} << x);
        replacement |= RowBits{1} << x;
      }
      const RowBits others = allIndices(s_.p.v) & ~hole & ~replacement;
      while (bitCount(replacement) < s_.p.k) replacement |= RowBits{1} << randomBit(random_, others & ~replacement);
      state_.replaceRow(i, replacement);
      const std::uint64_t holes = state_.holeCount();
      state_.replaceRow(i, row);
      best.weigh({i, -1, -1, replacement}, holes, barred(i), fewestHoles_, random_);
    }
    if (!best.found()) return;
    const Move& move = best.move;
    if (move.out >= 0)
      state_.swapNumber(move.row, move.out, move.in);
    else
      state_.replaceRow(move.row, move.replacement);
    changedAt_[move.row] = clock_ + kTenure + randomBelow(random_, kTenureSpread + 1);
    fewestHoles_ = std::min(fewestHoles_, state_.holeCount());
  }

  SharedSearch& s_;
  int walker_;
  CoverState state_;
  SearchRandom random_;
  std::vector<std::uint64_t> changedAt_;  // per row: the step until which it is barred (0: never changed)
  std::uint64_t clock_ = 0;
  std::uint64_t fewestHoles_ = 0;  // at this size
};

}  // namespace

void runTabuSearch(SharedSearch& shared, int walker, std::uint64_t seed) { TabuWalker(shared, walker, seed).run(); }

}  // namespace core
