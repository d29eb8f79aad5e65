// The search's bookkeeping against a plain count: after every change of the rows, the holes it
// lists are exactly the m-sets that no row meets in t numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "core/builder/cover_state.h"

using namespace core;

namespace {

std::vector<RowBits> bruteHoles(const CoverProblem& p, const std::vector<RowBits>& rows) {
  std::vector<RowBits> holes;
  for (RowBits set = 0; set < (RowBits{1} << p.v); ++set) {
    if (std::popcount(set) != p.m) continue;
    if (std::none_of(rows.begin(), rows.end(), [&](RowBits row) { return std::popcount(row & set) >= p.t; }))
      holes.push_back(set);
  }
  return holes;
}

std::vector<RowBits> listedHoles(const CoverState& state) {
  std::vector<RowBits> holes;
  for (std::size_t i = 0; i < state.holeCount(); ++i) holes.push_back(state.holeMask(i));
  std::sort(holes.begin(), holes.end());
  return holes;
}

RowBits randomRow(const CoverProblem& p, std::mt19937_64& random) {
  RowBits row = 0;
  while (std::popcount(row) < p.k) row |= RowBits{1} << std::uniform_int_distribution<int>(0, p.v - 1)(random);
  return row;
}

int randomBitOf(RowBits mask, std::mt19937_64& random) {
  for (int skip = std::uniform_int_distribution<int>(0, std::popcount(mask) - 1)(random); skip > 0; --skip)
    mask &= mask - 1;
  return std::countr_zero(mask);
}

class CoverStateCounts : public ::testing::TestWithParam<CoverProblem> {};

TEST_P(CoverStateCounts, ListTheHolesOfAPlainCountThroughEveryChange) {
  const CoverProblem p = GetParam();
  const CoverTables tables(p);
  CoverState state(tables);
  EXPECT_EQ(state.holeCount(), binomial(p.v, p.m));
  std::mt19937_64 random(3);
  for (int change = 0; change < 300; ++change) {
    const int what = state.rowCount() < 3 ? 0 : std::uniform_int_distribution<int>(0, 4)(random);
    const std::size_t i =
        state.rowCount() == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, state.rowCount() - 1)(random);
    if (what == 0 || (what == 1 && state.rowCount() > 12)) {
      state.addRow(randomRow(p, random));
    } else if (what == 1) {
      const std::vector<RowBits> before = state.rows();
      std::vector<RowBits> without = before;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(state.removalCost(i), bruteHoles(p, without).size() - bruteHoles(p, before).size());
      state.removeRow(i);
    } else if (what == 2) {
      const RowBits row = state.row(i);
      state.swapNumber(i, randomBitOf(row, random), randomBitOf(allIndices(p.v) & ~row, random));
    } else if (what == 3) {
      // The new row shares numbers with the old one: the shared t-sets must not fall to nothing.
      const RowBits row = state.row(i);
      const int out = randomBitOf(row, random);
      state.replaceRow(i, (row & ~(RowBits{1} << out)) | RowBits{1} << randomBitOf(allIndices(p.v) & ~row, random));
    } else {
      const std::size_t count = std::min<std::size_t>(3, state.rowCount() - i);
      std::vector<RowBits> without = state.rows();
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i),
                    without.begin() + static_cast<std::ptrdiff_t>(i + count));
      EXPECT_EQ(state.removalCost(i, count), bruteHoles(p, without).size() - state.holeCount());
    }
    ASSERT_EQ(listedHoles(state), bruteHoles(p, state.rows())) << "after change " << change;
  }
}

INSTANTIATE_TEST_SUITE_P(Guarantees, CoverStateCounts,
                         ::testing::Values(CoverProblem{9, 6, 3, 3}, CoverProblem{10, 6, 3, 5},
                                           CoverProblem{10, 4, 2, 4}, CoverProblem{11, 6, 4, 6}));

}  // namespace
