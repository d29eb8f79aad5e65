/*
 * Runs the reduced row source beside the plain one over the same pool and limits and compares the
 * two. The plain run's list is the yardstick: expected rows are picked from it by index, so the
 * comparison rests on both runs accepting rows in the same order. Further cases cover a group that
 * never fills, version numbers out of range and a sink that ends the run.
 */
#include "core/systems/reduced_rows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;

namespace {

std::vector<LottoRow> acceptedRows(const RowPool& pool, const RowLimits& limits) {
  std::vector<LottoRow> rows;
  runRows(pool, limits, [&](const LottoRow& row) { rows.push_back(row); });
  return rows;
}

// Every version keeps the row at its place in each complete group of eight; together the
// eight versions hold every row of the complete groups once.
TEST(ReducedRows, KeepTheVersionsPlaceOfEveryCompleteGroup) {
  RowLimits tight;
  tight.low = 3;
  tight.even = 4;
  const std::vector<int> sets[] = {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 7, 11, 19, 24, 25, 31, 36, 40, 44, 48}};
  for (const auto& numbers : sets) {
    for (const RowLimits& limits : {RowLimits{}, tight}) {
      const RowPool pool(numbers);
      const auto accepted = acceptedRows(pool, limits);
      std::vector<int> covered(accepted.size());
      for (int version = kFirstVersion; version <= kLastVersion; ++version) {
        std::vector<LottoRow> kept;
        const auto run = runReducedRows(pool, limits, version, [&](const LottoRow& row) { kept.push_back(row); });
        std::vector<LottoRow> expected;
        // i + (8 - version) is the index of the group's last row, so a group counts only if it is
        // complete. With 28 rows, version 1 takes 0, 8 and 16; 24 fails because 24 + 7 = 31 is
        // past the end.
        for (std::size_t i = static_cast<std::size_t>(version - 1); i + (8 - version) < accepted.size(); i += 8) {
          expected.push_back(accepted[i]);
          ++covered[i];
        }
        EXPECT_EQ(kept, expected) << numbers.size() << " numbers, version " << version;
        EXPECT_EQ(run.kept, reducedRowCount(static_cast<std::int64_t>(accepted.size())));
        EXPECT_EQ(run.accepted, static_cast<std::int64_t>(accepted.size()));
      }
      for (std::size_t i = 0; i < accepted.size(); ++i) EXPECT_EQ(covered[i], i < accepted.size() / 8 * 8 ? 1 : 0) << i;
    }
  }
}

TEST(ReducedRows, VersionFiveAndTooFewRows) {
  // 28 rows of eight numbers: versions 1 and 5 keep rows 1, 9, 17 and 5, 13, 21.
  const RowPool pool(std::vector<int>{3, 7, 12, 19, 25, 31, 40, 44});
  const auto accepted = acceptedRows(pool, RowLimits{});
  std::vector<LottoRow> kept;
  runReducedRows(pool, RowLimits{}, 5, [&](const LottoRow& row) { kept.push_back(row); });
  EXPECT_EQ(kept, (std::vector<LottoRow>{accepted[4], accepted[12], accepted[20]}));
  // Seven accepted rows keep nothing.
  RowLimits seven;
  // 30 is the pool's one high number, so only the seven sixes out of 1 to 7 are accepted.
  seven.high = 0;
  const RowPool fewRows(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 30});
  EXPECT_EQ(runReducedRows(fewRows, seven, 1, [](const LottoRow&) {}).kept, 0);
  EXPECT_THROW(runReducedRows(pool, RowLimits{}, 0, [](const LottoRow&) {}), std::invalid_argument);
  EXPECT_THROW(runReducedRows(pool, RowLimits{}, 9, [](const LottoRow&) {}), std::invalid_argument);
}

// The next sink's stop ends the run at the kept row.
TEST(ReducedRows, NextSinkStopsTheRun) {
  const RowPool pool(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  int seen = 0;
  // Version 8 keeps accepted rows 8, 16 and 24. The sink returns false at the third, which still
  // counts as kept.
  const auto run = runReducedRows(pool, RowLimits{}, 8, [&](const LottoRow&) { return ++seen < 3; });
  EXPECT_TRUE(run.stopped);
  EXPECT_EQ(run.kept, 3);
  EXPECT_EQ(run.accepted, 24);
}

}  // namespace
