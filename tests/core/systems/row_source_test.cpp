/*
 * Checks the row generator against two slow models that are simple enough to trust by reading.
 * plainFilter builds each combination and tests it whole, which gives the expected rows;
 * CheckModel walks position by position and gives the expected candidate numbers, which a list of
 * rows alone cannot show. randomTrial feeds both with sorted sets and mixed limits from fixed
 * seeds. Pauses and stopping sinks are then checked against the candidate numbers the model
 * recorded, and the last tests cover the pool's input rules, the test for limits without effect
 * and the hit classes.
 */
#include "core/systems/row_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

using namespace core;

namespace {

// Every combination of six pool entries in lexicographic order, each checked whole.
std::vector<LottoRow> plainFilter(const std::vector<int>& pool, const RowLimits& limits) {
  std::vector<LottoRow> out;
  const std::size_t n = pool.size();
  std::array<std::size_t, 6> at{};
  // Each index starts after the one before it, so an ascending pool gives ascending rows without
  // repeats, and a pool of fewer than six gives none.
  for (at[0] = 0; at[0] < n; ++at[0])
    for (at[1] = at[0] + 1; at[1] < n; ++at[1])
      for (at[2] = at[1] + 1; at[2] < n; ++at[2])
        for (at[3] = at[2] + 1; at[3] < n; ++at[3])
          for (at[4] = at[3] + 1; at[4] < n; ++at[4])
            for (at[5] = at[4] + 1; at[5] < n; ++at[5]) {
              const LottoRow row{pool[at[0]], pool[at[1]], pool[at[2]], pool[at[3]], pool[at[4]], pool[at[5]]};
              if (rowWithinLimits(row, limits)) out.push_back(row);
            }
  return out;
}

// A position-by-position check as a plain recursion: every index of a position is tried, and
// every try but that of the first index after the position before starts a new candidate.
// Records the candidate of every accepted row and the position-1 index of every candidate.
struct CheckModel {
  // Pool and limits are held by reference: both must outlive the model and stay unchanged until
  // walk has run.
  CheckModel(const std::vector<int>& numbers, const RowLimits& rowLimits) : pool(numbers), limits(rowLimits) {}
  const std::vector<int>& pool;
  const RowLimits& limits;
  std::vector<std::int64_t> rowCandidate;
  // The leading 0 is a placeholder that lets a candidate number serve directly as index; this is
  // why the counts below subtract one from the size.
  std::vector<int> firstIndexOf{0};  // by candidate number, from 1
  std::array<int, row_classes::kCount> count{};
  int first = 0;

  // Expects count to hold the numbers chosen at the positions before level. The upper bound leaves
  // enough entries for the remaining positions: with 8 numbers, position 1 tries indices 0 to 2
  // and position 6 goes up to 7.
  void walk(int level, int lo) {
    const int n = static_cast<int>(pool.size());
    for (int i = lo; i <= n - 6 + level; ++i) {
      if (level == 0) first = i + 1;
      // The first index tried at a deeper position continues the current candidate. With 7 numbers
      // and no effective limits, the first descent to 1 2 3 4 5 6 is candidate 1, the 7 tried next
      // at the last position is candidate 2, and moving position 5 on starts candidate 3.
      if (i > lo || level == 0) firstIndexOf.push_back(first);
      const auto classes = row_classes::classesOf(pool[static_cast<std::size_t>(i)]);
      bool fits = true;
      for (int c : classes) fits = fits && count[static_cast<std::size_t>(c)] < row_classes::limitOf(limits, c);
      if (!fits) continue;
      if (level == 5) {
        rowCandidate.push_back(static_cast<std::int64_t>(firstIndexOf.size()) - 1);
        continue;
      }
      // The counts are raised for the deeper positions only and taken back afterwards, so the next
      // index here again sees just the earlier positions.
      for (int c : classes) ++count[static_cast<std::size_t>(c)];
      walk(level + 1, i + 1);
      for (int c : classes) --count[static_cast<std::size_t>(c)];
    }
  }
  std::int64_t candidates() const { return static_cast<std::int64_t>(firstIndexOf.size()) - 1; }
};

struct Trial {
  std::vector<int> pool;
  RowLimits limits;
};

// Sets of 8-49 numbers with limits from permissive down to ones that admit nothing.
Trial randomTrial(std::mt19937& gen, int size) {
  // How std::shuffle draws is left to the standard library, so the sets may differ between
  // platforms. Nothing depends on them, since the expected values are computed from the same
  // trial.
  std::vector<int> all(49);
  for (int i = 0; i < 49; ++i) all[static_cast<std::size_t>(i)] = i + 1;
  std::shuffle(all.begin(), all.end(), gen);
  Trial t;
  t.pool.assign(all.begin(), all.begin() + size);
  std::sort(t.pool.begin(), t.pool.end());
  auto limit = [&] { return static_cast<int>(gen() % 7); };
  // The larger of two draws from 0 to 6 makes tight limits rare: 0 comes up about once in 49
  // instead of once in 7. The order in which the two draws are evaluated does not change the
  // maximum.
  auto loose = [&] { return std::max(limit(), static_cast<int>(gen() % 7)); };
  t.limits.low = loose();
  t.limits.high = loose();
  t.limits.even = loose();
  t.limits.odd = loose();
  for (auto& d : t.limits.decade) d = loose();
  for (auto& e : t.limits.endDigit) e = gen() % 4 == 0 ? limit() : loose();
  return t;
}

std::vector<LottoRow> rowsOf(const RowPool& pool, const RowLimits& limits) {
  std::vector<LottoRow> rows;
  runRows(pool, limits, [&](const LottoRow& row) { rows.push_back(row); });
  return rows;
}

TEST(RowSource, RowsEqualAPlainFilterOfEveryCombination) {
  std::mt19937 gen(20261222);
  for (int trial = 0; trial < 120; ++trial) {
    // 118 sets have 8 to 25 numbers and the last two 26 to 40. The plain filter visits every six,
    // 177100 for 25 numbers but 3838380 for 40, so large sets are kept few.
    const int size = trial < 118 ? 8 + static_cast<int>(gen() % 18) : 26 + static_cast<int>(gen() % 15);
    Trial t = randomTrial(gen, size);
    const RowPool pool(t.pool);
    const auto expected = plainFilter(t.pool, t.limits);
    const auto rows = rowsOf(pool, t.limits);
    ASSERT_EQ(rows, expected) << "trial " << trial << ", " << size << " numbers";

    CheckModel model(t.pool, t.limits);
    model.walk(0, 0);
    const RowRunResult run = runRows(pool, t.limits, [](const LottoRow&) {});
    EXPECT_EQ(run.rows, static_cast<std::int64_t>(expected.size()));
    EXPECT_EQ(run.candidates, model.candidates()) << "trial " << trial;
    EXPECT_FALSE(run.stopped);
  }
}

TEST(RowSource, AllFortyNineNumbers) {
  const RowPool pool = allNumbersPool();
  const auto all = runRows(pool, RowLimits{}, [](const LottoRow&) {});
  // This is the number of sixes in 49. Without effective limits no try is turned down, so each
  // candidate gives a row.
  EXPECT_EQ(all.rows, 13983816);
  EXPECT_EQ(all.candidates, 13983816);
  RowLimits typical;
  typical.even = typical.odd = typical.low = typical.high = 4;
  typical.decade.fill(2);
  typical.endDigit.fill(2);
  const auto result = runRows(pool, typical, [](const LottoRow&) {});
  EXPECT_EQ(result.rows, 5388758);
  // A candidate gives at most one row; here 3195888 of them end at a number that a limit refuses.
  EXPECT_EQ(result.candidates, 8584646);
}

// A pause stops the run before its candidate: exactly the rows of the earlier candidates came
// out, and the pause was told where position 1 stood.
TEST(RowSource, PauseStopsBeforeItsCandidate) {
  std::mt19937 gen(4915);
  for (int trial = 0; trial < 80; ++trial) {
    Trial t = randomTrial(gen, 8 + static_cast<int>(gen() % 12));
    if (trial % 4 == 1) t.limits = RowLimits{};
    const RowPool pool(t.pool);
    CheckModel model(t.pool, t.limits);
    model.walk(0, 0);
    // Without candidates there is nothing to stop at, and the modulo below would divide by zero.
    if (model.candidates() == 0) continue;
    const std::int64_t stopAt = 1 + static_cast<std::int64_t>(gen() % static_cast<unsigned>(model.candidates()));
    const std::int64_t every = 1 + static_cast<std::int64_t>(gen() % (trial % 2 == 0 ? 7 : 300));
    std::vector<RowProgress> pauses;
    std::int64_t rows = 0;
    // The return value names the next candidate to pause at, and 0 stops the run. The minimum
    // keeps a step from jumping over stopAt.
    auto pause = [&](const RowProgress& at) -> std::int64_t {
      pauses.push_back(at);
      if (at.candidate == stopAt) return 0;
      return std::min(at.candidate + every, stopAt);
    };
    const RowRunResult run = runRows(
        pool, t.limits, [&](const LottoRow&) { ++rows; }, pause, std::min<std::int64_t>(every, stopAt));
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", stop at " << stopAt << ", every " << every);
    EXPECT_TRUE(run.stopped);
    // The candidate at which the run stops is counted, but its row, if it has one, does not come
    // out.
    EXPECT_EQ(run.candidates, stopAt);
    EXPECT_EQ(rows, std::count_if(model.rowCandidate.begin(), model.rowCandidate.end(),
                                  [&](std::int64_t c) { return c < stopAt; }));
    ASSERT_FALSE(pauses.empty());
    for (std::size_t k = 0; k < pauses.size(); ++k) {
      // With every = 5 and stopAt = 12 the pauses fall at 5, 10 and 12.
      const std::int64_t expected = std::min(every * static_cast<std::int64_t>(k + 1), stopAt);
      EXPECT_EQ(pauses[k].candidate, expected);
      EXPECT_EQ(pauses[k].firstIndex, model.firstIndexOf[static_cast<std::size_t>(expected)]);
    }
  }
}

// The sink stops the run at a row: the candidates counted are those up to that row's.
TEST(RowSource, SinkStopsAtItsRow) {
  std::mt19937 gen(77);
  for (int trial = 0; trial < 40; ++trial) {
    Trial t = randomTrial(gen, 8 + static_cast<int>(gen() % 10));
    if (trial % 4 == 1) t.limits = RowLimits{};
    const RowPool pool(t.pool);
    CheckModel model(t.pool, t.limits);
    model.walk(0, 0);
    if (model.rowCandidate.empty()) continue;
    const std::size_t last = gen() % model.rowCandidate.size();
    std::size_t seen = 0;
    // Returns true for the first last rows and false at the next, which still counts: with last =
    // 0 the run ends at row 1.
    const auto run = runRows(pool, t.limits, [&](const LottoRow&) { return seen++ < last; });
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.rows, static_cast<std::int64_t>(last + 1));
    EXPECT_EQ(run.candidates, model.rowCandidate[last]) << "trial " << trial;
  }
}

TEST(RowSource, SmallAndBadPools) {
  EXPECT_EQ(runRows(RowPool(std::vector<int>{1, 2, 3, 4, 5}), RowLimits{}, [](const LottoRow&) {}).candidates, 0);
  EXPECT_EQ(rowsOf(RowPool(std::vector<int>{4, 8, 15, 16, 23, 42}), RowLimits{}),
            (std::vector<LottoRow>{{4, 8, 15, 16, 23, 42}}));
  // Out of order, a repeated number, and one number just below and one just above the range 1 to
  // 49.
  for (const auto& bad :
       {std::vector<int>{3, 2, 5, 6, 7, 8}, {1, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 50}})
    EXPECT_THROW(RowPool{bad}, std::invalid_argument);
}

// A limit holds rows back only below both the pool's count of its class and six.
TEST(RowSource, EveryRowPassesOnlyWhereNoLimitBites) {
  const std::vector<int> numbers = {1, 2, 5, 9, 10, 13, 21, 22, 28, 30, 33, 38, 41, 46, 49};
  const RowPool pool(numbers);
  RowLimits limits;
  EXPECT_TRUE(everyRowPasses(pool, limits));
  limits.decade = {4, 2, 3, 3, 3};  // exactly the counts of the decades
  limits.endDigit = {2, 3, 2, 2, 0, 1, 1, 0, 2, 2};
  EXPECT_TRUE(everyRowPasses(pool, limits));
  // The plus turns each lambda into a plain function pointer; without it the four would have
  // different types and could not share one list. The set has seven even and seven high numbers,
  // so a limit of 5 bites there, while 6 would not.
  for (const auto bite : {+[](RowLimits& l) { l.decade[0] = 3; }, +[](RowLimits& l) { l.endDigit[9] = 1; },
                          +[](RowLimits& l) { l.even = 5; }, +[](RowLimits& l) { l.high = 5; }}) {
    RowLimits bitten = limits;
    bite(bitten);
    EXPECT_FALSE(everyRowPasses(pool, bitten));
    EXPECT_LT(runRows(pool, bitten, [](const LottoRow&) {}).rows, 5005);
  }
  EXPECT_EQ(runRows(pool, limits, [](const LottoRow&) {}).rows, 5005);
}

// 7 is the bonus number. It matters only beside three or five hits, where the class becomes 7 or
// 8; with four, one or no hits the class stays the plain count.
TEST(HitClass, CountsHitsWithTheBonusClasses) {
  const HitTest test = hitTestOf(std::vector<int>{1, 2, 3, 4, 5, 6}, 7);
  const std::pair<LottoRow, int> cases[] = {
      {{1, 2, 3, 4, 5, 6}, 6},  {{1, 2, 3, 4, 5, 7}, 8}, {{1, 2, 3, 4, 5, 8}, 5},    {{1, 2, 3, 7, 8, 9}, 7},
      {{1, 2, 3, 8, 9, 10}, 3}, {{1, 2, 3, 4, 7, 8}, 4}, {{7, 8, 9, 10, 11, 12}, 0}, {{1, 7, 8, 9, 10, 11}, 1},
  };
  for (const auto& [row, hitClass] : cases) EXPECT_EQ(hitClassOf(test, row), hitClass) << row[0] << row[5];
  EXPECT_THROW(hitTestOf(std::vector<int>{1, 2, 3, 4, 5, 50}, 7), std::invalid_argument);
}

}  // namespace
