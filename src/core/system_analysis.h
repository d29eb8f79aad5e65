#pragma once
// What a system of rows guarantees and how it plays: the best row of every m-set of a pool,
// the guarantee matrix built from it, the distribution over all draws of 6 of 49 with the odds
// of the prize classes, and the replay over a draw history.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/lotto_row.h"

constexpr int kDrawSize = 6;
constexpr int kHitLevels = kDrawSize + 1;  // 0-6 hits

using Count = std::uint64_t;
// Per number of hits 0-6.
using HitCounts = std::array<Count, kHitLevels>;

Count binomial(int n, int k);

// The numbers the rows use, ascending.
std::vector<int> poolOf(const std::vector<LottoRow>& rows);

// Over every m-set (m = 1-6) of the pool: how many have a best row of h of their numbers
// (h = 0-m). Every row must lie in the pool. `hole`, when given, is called for the m-sets whose
// best row holds fewer than holeBelow of them, in lexicographic order, until it returns false.
using HoleSink = std::function<bool(const std::vector<int>&)>;
HitCounts bestHitCounts(const std::vector<LottoRow>& rows, const std::vector<int>& pool, int m,
                        int holeBelow = 0, const HoleSink& hole = nullptr);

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
GuaranteeMatrix guaranteeMatrix(const std::vector<LottoRow>& rows);

// The holes of "t if m": the m-sets of the pool without a row of t hits; their count and the
// first `first` of them in lexicographic order.
struct Holes {
  Count count = 0;
  std::vector<std::vector<int>> first;
};
Holes holesOf(const std::vector<LottoRow>& rows, int m, int t, std::size_t first);

// Over all C(49, 6) draws of 6 of 49.
struct Distribution {
  Count draws = 0;            // 13,983,816
  HitCounts bestRow{};        // draws whose best row has h hits
  HitCounts winningRows{};    // rows with h hits, summed over all draws
};
Distribution distributionOf(const std::vector<LottoRow>& rows);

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
Backtest backtestOf(const std::vector<LottoRow>& rows, const std::vector<HistoryDraw>& history);

// Rows with h hits that all draws give a system of `rows` rows on average, times `draws`.
double expectedWinningRows(std::size_t rows, int hits, std::size_t draws);
