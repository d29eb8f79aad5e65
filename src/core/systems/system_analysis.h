#pragma once
// What a system of rows guarantees and how it plays: the best row of every m-set of a pool,
// the guarantee matrix built from it, the distribution over all draws of 6 of 49 with the odds
// of the prize classes, and the replay over a draw history.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/combinatorics.h"
#include "core/base/lotto_row.h"
#include "core/systems/row_stream.h"

namespace core {

constexpr int kDrawSize = 6;
constexpr int kHitLevels = kDrawSize + 1;  // 0-6 hits

using Count = std::uint64_t;
// Per number of hits 0-6.
using HitCounts = std::array<Count, kHitLevels>;

// The draws of 6 of 49 with h hits on one row: C(6, h) C(43, 6 - h).
Count drawsWithHits(int hits);

// The numbers the rows use, ascending.
std::vector<int> poolOf(const std::vector<LottoRow>& rows);
std::vector<int> poolOf(const RowStream& rows);

// The guarantee matrix over the pool: for m = 3-6 drawn numbers in the pool and t = 2-6 hits,
// the m-sets for which some row holds at least t of them.
constexpr int kLowestDrawn = 3, kLowestHits = 2;
struct GuaranteeMatrix {
  int poolSize = 0;
  // covered[m][t]: m-sets with a row of at least t hits; total[m] = C(v, m). m > v stays empty.
  std::array<std::array<Count, kHitLevels>, kHitLevels> covered{};
  std::array<Count, kHitLevels> total{};
  // The largest t with every m-set covered ("t if m"); 0 where no t >= 2 is guaranteed.
  int guaranteed(int m) const;
};

// The holes of "t if m": the m-sets of the pool without a row of t hits; their count and the
// first `first` of them in lexicographic order.
struct Holes {
  Count count = 0;
  std::vector<std::vector<int>> first;
};

// Over all C(49, 6) draws of 6 of 49.
struct Distribution {
  Count draws = 0;          // 13,983,816
  HitCounts bestRow{};      // draws whose best row has h hits
  HitCounts winningRows{};  // rows with h hits, summed over all draws
};

// The replay of a system over a draw history.
struct HistoryDraw {
  int year;
  int week;  // from 1 within its year file
  std::array<int, kDrawSize> numbers;
};
struct DrawResult {
  int best = 0;
  HitCounts rows{};  // rows per number of hits
};
struct Backtest {
  std::vector<DrawResult> draws;  // one per history draw, in order
  HitCounts bestRow{};            // draws per best row
  HitCounts winningRows{};        // rows per number of hits, summed
};

// Called for the m-sets of a hole listing, in lexicographic order, until it returns false.
using HoleSink = std::function<bool(const std::vector<int>&)>;

// What every analysis needs of a system, built once from its rows: the pool, the row count and,
// over the subsets of the pool (indexed by the pool, not by all 49 numbers), how many rows pass
// through each set of up to six numbers and how many m-sets hold t numbers of one row. The
// rows are read as a stream and never kept. The full system of a pool (every six of its
// numbers once) is answered by counting alone.
class SystemTables {
 public:
  // How a given pool is taken: as the pool of the tables, or as the numbers the rows may use
  // (the pool is then the numbers they do use; read once more only where that is fewer).
  enum class Pool { Exactly, AtMost };
  // Reads the rows twice (for the pool, then for the tables) unless the pool is given; every
  // row must lie in the pool. Throws std::invalid_argument for a row outside the pool or with
  // a number twice. `progress`, when given, is told the share done (0-1) now and then.
  explicit SystemTables(const RowStream& rows, std::vector<int> pool = {}, Pool given = Pool::Exactly,
                        const std::function<void(double)>& progress = nullptr);
  // The full system of the pool, without its rows.
  static SystemTables fullSystem(std::vector<int> pool);

  const std::vector<int>& pool() const { return pool_; }
  Count rows() const { return rows_; }

  // Over every m-set (m = 1-6) of the pool: how many have a best row of h of their numbers.
  HitCounts bestHits(int m) const;
  GuaranteeMatrix guarantees() const;
  // The m-sets whose best row holds fewer than t of them, in lexicographic order, to `hole`
  // until it returns false; their count.
  Count listHoles(int m, int t, const HoleSink& hole) const;
  Holes holes(int m, int t, std::size_t first) const;
  Distribution distribution() const;
  Backtest backtest(const std::vector<HistoryDraw>& history) const;

  struct Tables;  // the levels, shared by copies

 private:
  SystemTables() = default;
  std::uint64_t markRows(const RowStream& rows, Tables& tables);
  void countLevels();
  HitCounts hitsOfDraw(std::uint64_t drawnIndices) const;

  std::vector<int> pool_;
  std::array<int, kHighestNumber + 1> indexOf_{};  // pool index of each number (the last number is index 0), -1 outside
  Count rows_ = 0;
  bool full_ = false;
  // atLeast_[m][t]: m-sets of the pool with a row through t of their numbers.
  std::array<std::array<Count, kHitLevels + 1>, kHitLevels> atLeast_{};
  std::shared_ptr<const Tables> tables_;
};

// The same over stored rows (small systems, tests, proofs of built systems).
HitCounts bestHitCounts(const std::vector<LottoRow>& rows, const std::vector<int>& pool, int m, int holeBelow = 0,
                        const HoleSink& hole = nullptr);
GuaranteeMatrix guaranteeMatrix(const std::vector<LottoRow>& rows);
Holes holesOf(const std::vector<LottoRow>& rows, int m, int t, std::size_t first);
Distribution distributionOf(const std::vector<LottoRow>& rows);
Backtest backtestOf(const std::vector<LottoRow>& rows, const std::vector<HistoryDraw>& history);

// Odds "1 : x" as the fraction x = numerator / denominator (denominator 0: never).
struct Odds {
  double numerator = 0, denominator = 0;
  bool never() const { return denominator == 0; }
  double x() const { return numerator / denominator; }
};
// At least one row of h hits or more, h = 3-6.
Odds oddsOfAtLeast(const Distribution& d, int hits);

// Today's nine prize classes (since 4 May 2013): 1 = 6 + Superzahl ... 9 = 2 + Superzahl.
// The Superzahl matches a ticket one time in ten, for all its rows together. A draw counts in
// the class of the system's highest prize.
constexpr int kPrizeClasses = 9;
struct PrizeClass {
  int number;
  int hits;
  bool superzahl;
};
extern const std::array<PrizeClass, kPrizeClasses> prizeClasses;
Odds oddsOfPrizeClass(const Distribution& d, int prizeClass);
// Any prize at all: 3 hits or more, or 2 with the Superzahl.
Odds oddsOfAnyPrize(const Distribution& d);

// Rows with h hits that all draws give a system of `rows` rows on average, times `draws`.
double expectedWinningRows(std::size_t rows, int hits, std::size_t draws);

}  // namespace core
