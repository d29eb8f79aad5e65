// The analysis of a system against independent results: brute force on small pools, and the
// known figures of full systems, single rows and the 176-row system.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>

#include "core/systems/rows176_system.h"
#include "core/systems/system_analysis.h"
#include "support/full_system_rows.h"

using namespace core;

namespace {

std::uint64_t bits(const std::vector<int>& numbers) {
  std::uint64_t b = 0;
  for (int x : numbers) b |= std::uint64_t{1} << x;
  return b;
}

// Every m-set of the pool against every row, in lexicographic order.
struct BruteForce {
  HitCounts best{};
  std::vector<std::vector<int>> holes;  // best row below holeBelow
};
BruteForce bruteForce(const std::vector<LottoRow>& rows, const std::vector<int>& pool, int m, int holeBelow) {
  BruteForce out;
  std::vector<std::uint64_t> rowBits;
  for (const LottoRow& r : rows) rowBits.push_back(bits({r.begin(), r.end()}));
  std::vector<bool> pick(pool.size(), false);
  std::fill(pick.begin(), pick.begin() + m, true);
  do {
    std::vector<int> set;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (pick[i]) set.push_back(pool[i]);
    const std::uint64_t drawn = bits(set);
    int best = 0;
    for (std::uint64_t r : rowBits) best = std::max(best, std::popcount(r & drawn));
    ++out.best[static_cast<std::size_t>(best)];
    if (best < holeBelow) out.holes.push_back(set);
  } while (std::prev_permutation(pick.begin(), pick.end()));
  return out;
}

std::vector<int> range(int first, int last) {
  std::vector<int> out(static_cast<std::size_t>(last - first + 1));
  std::iota(out.begin(), out.end(), first);
  return out;
}

// One group of the 176-row system: its 77 blocks on the numbers of the group.
std::vector<LottoRow> groupRows(const std::vector<int>& numbers) {
  std::vector<LottoRow> rows;
  for (const Block& b : blockTable) {
    LottoRow row{};
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = numbers[static_cast<std::size_t>(b[k] - 1)];
    std::sort(row.begin(), row.end());
    rows.push_back(row);
  }
  return rows;
}

struct SystemCase {
  const char* name;
  std::vector<LottoRow> rows;
};

std::vector<SystemCase> smallSystems() {
  const auto full9 = fullSystemOf({2, 9, 17, 23, 31, 40, 41, 45, 48});
  std::vector<LottoRow> everyThird;
  const auto full12 = fullSystemOf(range(1, 12));
  for (std::size_t i = 0; i < full12.size(); i += 3) everyThird.push_back(full12[i]);
  return {
      {"eine Reihe", {{4, 8, 15, 16, 23, 42}}},
      {"Vollsystem 9", full9},
      {"jede dritte Reihe von 12", everyThird},
      {"zwei Reihen mit Überlappung", {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 10, 11, 12}}},
      {"Gruppe von 22 mit 77 Reihen", groupRows(range(20, 41))},
  };
}

TEST(BestHits, AgreesWithBruteForceOnSmallPools) {
  for (const SystemCase& c : smallSystems()) {
    const std::vector<int> pool = poolOf(c.rows);
    for (int m = 1; m <= 6; ++m) {
      SCOPED_TRACE(std::string(c.name) + ", m = " + std::to_string(m));
      const int holeBelow = std::min(m, 3);
      const BruteForce expected = bruteForce(c.rows, pool, m, holeBelow);
      std::vector<std::vector<int>> holes;
      const HitCounts best = bestHitCounts(c.rows, pool, m, holeBelow, [&](const std::vector<int>& set) {
        holes.push_back(set);
        return holes.size() < 50;
      });
      EXPECT_EQ(best, expected.best);
      const std::size_t listed = std::min<std::size_t>(expected.holes.size(), 50);
      EXPECT_EQ(holes, std::vector(expected.holes.begin(), expected.holes.begin() + static_cast<long>(listed)));
    }
  }
}

// A pool larger than the rows' numbers: the distribution over draws of 6 of 16.
TEST(BestHits, PoolBeyondTheRows) {
  const std::vector<LottoRow> rows = {{1, 2, 3, 4, 5, 6}, {3, 6, 9, 12, 15, 16}};
  EXPECT_EQ(bestHitCounts(rows, range(1, 16), 6), bruteForce(rows, range(1, 16), 6, 0).best);
  EXPECT_EQ(bestHitCounts({}, range(1, 10), 6), (HitCounts{210, 0, 0, 0, 0, 0, 0}));
}

TEST(GuaranteeMatrix, KnownGuarantees) {
  const GuaranteeMatrix full = guaranteeMatrix(fullSystemOf({3, 7, 12, 19, 25, 31, 40, 44}));
  EXPECT_EQ(full.poolSize, 8);
  for (int m = 3; m <= 6; ++m) EXPECT_EQ(full.guaranteed(m), m) << m;  // 6 if 6, and so on

  const GuaranteeMatrix group = guaranteeMatrix(groupRows(range(1, 22)));
  EXPECT_EQ(group.guaranteed(3), 3);  // every three numbers share a row
  EXPECT_EQ(group.total[3], 1540u);

  const GuaranteeMatrix one = guaranteeMatrix({{4, 8, 15, 16, 23, 42}});
  EXPECT_EQ(one.guaranteed(6), 6);

  // The share against brute force for every m and t.
  for (const SystemCase& c : smallSystems()) {
    const GuaranteeMatrix g = guaranteeMatrix(c.rows);
    for (int m = 3; m <= 6; ++m) {
      const HitCounts best = bruteForce(c.rows, poolOf(c.rows), m, 0).best;
      for (int t = 2; t <= m; ++t) {
        Count covered = 0;
        for (int h = t; h <= m; ++h) covered += best[static_cast<std::size_t>(h)];
        EXPECT_EQ(g.covered[m][t], covered) << c.name << " m " << m << " t " << t;
      }
    }
  }
}

TEST(GuaranteeMatrix, HolesOfAReducedSystem) {
  std::vector<LottoRow> kept;
  const auto full = fullSystemOf({3, 7, 12, 19, 25, 31, 40, 44});
  for (std::size_t i = 0; i + 8 <= full.size(); i += 8) kept.push_back(full[i]);  // version 1
  const Holes holes = holesOf(kept, 4, 4, 2);
  const BruteForce expected = bruteForce(kept, poolOf(kept), 4, 4);
  EXPECT_EQ(holes.count, expected.holes.size());
  EXPECT_EQ(holes.first, std::vector(expected.holes.begin(), expected.holes.begin() + 2));
}

TEST(Distribution, The176RowsLeaveNoDrawBelowThree) {
  const Rows176Table rows = listed176Rows(1);
  const Distribution d = distributionOf({rows.begin(), rows.end()});
  EXPECT_EQ(d.draws, 13983816u);
  EXPECT_EQ(d.bestRow[0] + d.bestRow[1] + d.bestRow[2], 0u);
  EXPECT_EQ(d.bestRow[6], 176u);
  EXPECT_EQ(std::accumulate(d.bestRow.begin(), d.bestRow.end(), Count{0}), d.draws);
  EXPECT_EQ(oddsOfAtLeast(d, 3).x(), 1.0);
}

// One row: the known figures of a single tip, class by class, exactly.
TEST(Distribution, OneRowGivesTheSingleTipOdds) {
  const Distribution d = distributionOf({{4, 8, 15, 16, 23, 42}});
  EXPECT_EQ(d.bestRow, (HitCounts{6096454, 5775588, 1851150, 246820, 13545, 258, 1}));
  EXPECT_EQ(d.winningRows, d.bestRow);
  const struct {
    int prizeClass;
    double drawsOfClassInTenths;
  } classes[] = {{1, 1},         {2, 9},      {3, 258},        {4, 258 * 9}, {5, 13545},
                 {6, 13545 * 9}, {7, 246820}, {8, 246820 * 9}, {9, 1851150}};
  for (const auto& c : classes) {
    const Odds odds = oddsOfPrizeClass(d, c.prizeClass);
    EXPECT_DOUBLE_EQ(odds.x(), 139838160.0 / c.drawsOfClassInTenths) << c.prizeClass;
  }
  EXPECT_DOUBLE_EQ(oddsOfPrizeClass(d, 1).x(), 139838160.0);
  EXPECT_NEAR(oddsOfPrizeClass(d, 9).x(), 75.5, 0.05);
  EXPECT_DOUBLE_EQ(oddsOfAtLeast(d, 6).x(), 13983816.0);
}

TEST(Backtest, FullSystemOfTenWithAllSixDrawn) {
  const std::vector<LottoRow> rows = fullSystemOf({2, 5, 11, 17, 23, 28, 34, 39, 42, 47});
  const std::vector<HistoryDraw> history = {
      {1994, 1, {5, 11, 23, 34, 39, 47}},  // all six among the ten
      {1994, 2, {1, 3, 4, 6, 7, 8}},       // none
  };
  const Backtest b = backtestOf(rows, history);
  ASSERT_EQ(b.draws.size(), 2u);
  EXPECT_EQ(b.draws[0].rows, (HitCounts{0, 0, 15, 80, 90, 24, 1}));
  EXPECT_EQ(b.draws[0].best, 6);
  EXPECT_EQ(b.draws[1].rows, (HitCounts{210, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(b.draws[1].best, 0);
  EXPECT_EQ(b.bestRow, (HitCounts{1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(b.winningRows, (HitCounts{210, 0, 15, 80, 90, 24, 1}));
  EXPECT_DOUBLE_EQ(expectedWinningRows(1, 6, 13983816), 1.0);
}

// A system too large to compare row by row: its rows are counted through the draw's subsets.
TEST(Backtest, LargeSystemAgreesWithComparingEveryRow) {
  std::vector<LottoRow> rows = fullSystemOf(range(5, 18));  // 3003 rows
  rows.push_back(rows.front());                             // a row twice counts twice
  const std::vector<HistoryDraw> history = {
      {2001, 1, {5, 6, 7, 8, 9, 10}},     {2001, 2, {19, 1, 2, 3, 4, 18}},   {2001, 3, {20, 30, 40, 41, 42, 43}},
      {2001, 4, {7, 12, 17, 25, 33, 41}}, {2001, 5, {6, 8, 10, 12, 14, 16}},
  };
  const Backtest b = backtestOf(rows, history);
  for (std::size_t i = 0; i < history.size(); ++i) {
    HitCounts expected{};
    for (const LottoRow& r : rows) {
      int hits = 0;
      for (int x : r) hits += static_cast<int>(std::count(history[i].numbers.begin(), history[i].numbers.end(), x));
      ++expected[static_cast<std::size_t>(hits)];
    }
    EXPECT_EQ(b.draws[i].rows, expected) << "draw " << i + 1;
  }
  EXPECT_EQ(b.draws[0].rows[6], 2u);
  EXPECT_EQ(b.draws[2].best, 0);
}

// The full system answered by counting against its rows read through the tables, up to 20
// numbers: every figure of every analysis.
TEST(FullSystem, CountingAgreesWithTheTables) {
  const std::vector<HistoryDraw> history = {
      {2001, 1, {1, 2, 3, 4, 5, 6}},     {2001, 2, {3, 9, 14, 20, 33, 41}}, {2001, 3, {40, 41, 42, 43, 44, 45}},
      {2001, 4, {2, 7, 11, 13, 17, 19}}, {2001, 5, {6, 8, 10, 12, 14, 16}},
  };
  for (const std::vector<int>& pool :
       {range(1, 8), std::vector<int>{2, 9, 17, 23, 31, 40, 41, 45, 48, 49}, range(3, 14), range(1, 20)}) {
    SCOPED_TRACE(std::to_string(pool.size()) + " numbers");
    const std::vector<LottoRow> rows = fullSystemOf(pool);
    const SystemTables counted = SystemTables::fullSystem(pool), read(streamOf(rows));
    EXPECT_EQ(counted.rows(), read.rows());
    EXPECT_EQ(counted.pool(), read.pool());
    for (int m = 1; m <= 6; ++m) EXPECT_EQ(counted.bestHits(m), read.bestHits(m)) << m;
    const GuaranteeMatrix a = counted.guarantees(), b = read.guarantees();
    EXPECT_EQ(a.covered, b.covered);
    EXPECT_EQ(a.total, b.total);
    const Distribution da = counted.distribution(), db = read.distribution();
    EXPECT_EQ(da.bestRow, db.bestRow);
    EXPECT_EQ(da.winningRows, db.winningRows);
    const Backtest ba = counted.backtest(history), bb = read.backtest(history);
    for (std::size_t i = 0; i < history.size(); ++i) {
      EXPECT_EQ(ba.draws[i].rows, bb.draws[i].rows) << "draw " << i + 1;
      EXPECT_EQ(ba.draws[i].best, bb.draws[i].best) << "draw " << i + 1;
    }
    EXPECT_EQ(ba.bestRow, bb.bestRow);
    EXPECT_EQ(counted.holes(5, 5, 3).count, 0u);
    EXPECT_EQ(read.holes(5, 5, 3).count, 0u);
  }
}

// The tables read the rows as a stream, as often as they need, in batches of any size; a
// row outside the pool or with a number twice is refused.
TEST(SystemTables, ReadRowsInBatchesAndRefuseBadRows) {
  const std::vector<LottoRow> rows = fullSystemOf(range(10, 21));
  int reads = 0;
  const RowStream oneByOne = [&](const RowSink& sink) {
    ++reads;
    for (const LottoRow& row : rows) sink(RowBatch(&row, 1));
  };
  const SystemTables tables(oneByOne);
  EXPECT_EQ(reads, 2);  // the pool, then the tables
  EXPECT_EQ(tables.rows(), rows.size());
  EXPECT_EQ(tables.guarantees().covered, guaranteeMatrix(rows).covered);

  // A pool the rows may use: the tables are over the numbers they do use, read again for them.
  reads = 0;
  const SystemTables narrowed(oneByOne, range(1, 30), SystemTables::Pool::AtMost);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(narrowed.pool(), range(10, 21));
  EXPECT_EQ(narrowed.guarantees().covered, tables.guarantees().covered);
  reads = 0;
  EXPECT_EQ(SystemTables(oneByOne, range(10, 21), SystemTables::Pool::AtMost).rows(), rows.size());
  EXPECT_EQ(reads, 1);

  const std::vector<LottoRow> twice = {{1, 2, 3, 4, 5, 5}};
  EXPECT_THROW(SystemTables{streamOf(twice)}, std::invalid_argument);
  const std::vector<LottoRow> outside = {{1, 2, 3, 4, 5, 6}};
  EXPECT_THROW(SystemTables(streamOf(outside), range(1, 5)), std::invalid_argument);
}

}  // namespace
