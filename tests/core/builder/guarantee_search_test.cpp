// The searches of the builder, each on its own: every system they return is checked by a plain
// count over every m-set, and one thread with a seed and a step budget gives the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/builder/guarantee_search.h"
#include "core/builder/orbit_search.h"
#include "support/plain_holes.h"

using namespace core;

namespace {

std::uint64_t bruteHoles(const CoverProblem& p, const std::vector<RowBits>& rows) {
  return plainHoles(rows, p.v, p.t, p.m);
}

std::vector<RowBits> search(const CoverProblem& p, SearchKind kind, std::uint64_t seed,
                            const std::vector<RowBits>& fixed = {}, std::uint64_t steps = 4000) {
  SearchLimits limits;
  limits.steps = steps;
  SearchProgress progress;
  return searchCover(p, fixed, 1, seed, limits, progress, kind);
}

struct SearchCase {
  const char* name;
  SearchKind kind;
  CoverProblem problem;
  int atMost;  // rows: the published size or a little above it
  std::uint64_t steps;
};

class EachSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(EachSearch, FindsASystemWithoutHolesByAPlainCount) {
  const SearchCase& c = GetParam();
  const std::vector<RowBits> rows = search(c.problem, c.kind, 5, {}, c.steps);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(bruteHoles(c.problem, rows), 0u);
  EXPECT_EQ(coverHoles(c.problem, rows), 0u);
  EXPECT_LE(static_cast<int>(rows.size()), c.atMost);
  for (RowBits row : rows) {
    EXPECT_EQ(std::popcount(row), c.problem.k);
    EXPECT_EQ(row & ~allIndices(c.problem.v), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, EachSearch,
    ::testing::Values(SearchCase{"tabu_10_3w3", SearchKind::tabu, {10, 6, 3, 3}, 11, 1500},
                      SearchCase{"tabu_12_3w4", SearchKind::tabu, {12, 6, 3, 4}, 7, 1500},
                      SearchCase{"tabu_11_4w6", SearchKind::tabu, {11, 6, 4, 6}, 6, 1500},
                      SearchCase{"annealing_10_3w3", SearchKind::annealing, {10, 6, 3, 3}, 11, 1500},
                      SearchCase{"orbits_fixing_one_13_3w3", SearchKind::orbitsFixingOne, {13, 6, 3, 3}, 26, 300},
                      SearchCase{"orbits_of_all_13_4w5", SearchKind::orbitsOfAll, {13, 6, 4, 5}, 30, 200},
                      SearchCase{"mix_12_3w5", SearchKind::mix, {12, 6, 3, 5}, 3, 1500}),
    [](const ::testing::TestParamInfo<SearchCase>& each) { return std::string(each.param.name); });

TEST(EachSearch, KeepsTheFixedRowsFirst) {
  const CoverProblem p{11, 6, 3, 4};
  const std::vector<RowBits> fixed = {0b111111, 0b11111100000};
  for (SearchKind kind : {SearchKind::tabu, SearchKind::orbitsFixingOne}) {
    const std::vector<RowBits> rows = search(p, kind, 2, fixed, 300);
    ASSERT_GE(rows.size(), fixed.size());
    EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), rows.begin()));
    EXPECT_EQ(bruteHoles(p, rows), 0u);
  }
}

TEST(EachSearch, OneThreadWithASeedAndStepsGivesTheSameRows) {
  const CoverProblem p{13, 6, 3, 4};
  for (SearchKind kind : {SearchKind::tabu, SearchKind::orbitsOfAll, SearchKind::mix}) {
    const std::vector<RowBits> first = search(p, kind, 11, {}, 300);
    EXPECT_EQ(search(p, kind, 11, {}, 300), first);
    EXPECT_EQ(bruteHoles(p, first), 0u);
  }
}

// A search begun from a system without holes (here one with many rows, none spare) goes on
// from it and takes rows out; with several threads too.
TEST(EachSearch, BegunFromASystemGoesOnFromIt) {
  const CoverProblem p{12, 6, 3, 4};
  std::vector<RowBits> all;  // every row of six of the first nine numbers, and the last three
  for (RowBits row = 0; row < RowBits{1} << 9; ++row) {
    if (std::popcount(row) == 6) all.push_back(row);
    if (std::popcount(row) == 3) all.push_back(row | 0b111000000000);
  }
  const std::vector<RowBits> start = withoutSpareRows(p, all);
  ASSERT_EQ(bruteHoles(p, start), 0u);
  for (SearchKind kind : {SearchKind::tabu, SearchKind::annealing, SearchKind::mix})
    for (const int threads : {1, 3}) {
      SearchLimits limits;
      limits.steps = 1500;
      SearchProgress progress;
      const std::vector<RowBits> rows = searchCover(p, {}, threads, 3, limits, progress, kind, {}, false, start);
      EXPECT_LT(rows.size(), start.size());
      EXPECT_EQ(bruteHoles(p, rows), 0u);
    }
}

// Searches taking turns share their systems as those side by side do, but in a fixed order: the
// same rows on every run (side by side, this case gives other rows on about every other run).
TEST(EachSearch, SearchesTakingTurnsGiveTheSameRows) {
  const CoverProblem p{11, 6, 4, 5};
  SearchLimits limits;
  limits.steps = 2000;
  auto inTurns = [&] {
    SearchProgress progress;
    return searchCover(p, {}, 4, 3, limits, progress, SearchKind::mix, {}, true);
  };
  const std::vector<RowBits> first = inTurns();
  for (int run = 0; run < 3; ++run) EXPECT_EQ(inTurns(), first);
  EXPECT_EQ(bruteHoles(p, first), 0u);
}

// The orbit search alone on a problem whose best systems are unions of whole orbits: the
// system it hands over before any row-by-row step is fixed by the shift.
TEST(OrbitSearch, SystemsItFindsAreUnionsOfOrbits) {
  const CoverProblem p{13, 6, 3, 3};
  SearchLimits limits;
  limits.steps = 100;
  limits.target = 1000;  // ends at the first system without holes, the greedy orbits
  SearchProgress progress;
  const std::vector<RowBits> rows = searchCover(p, {}, 1, 4, limits, progress, SearchKind::orbitsOfAll);
  ASSERT_EQ(bruteHoles(p, rows), 0u);
  const RowBits all = allIndices(p.v);
  for (RowBits row : rows) {
    const RowBits turned = ((row << 1) | (row >> (p.v - 1))) & all;
    EXPECT_NE(std::find(rows.begin(), rows.end(), turned), rows.end());
  }
}

}  // namespace

// Two cycles side by side: the system is left alone by the shift of both together.
TEST(OrbitSearch, TwoCyclesGiveASystemFixedByTheirShift) {
  const CoverProblem p{13, 6, 3, 3};
  const CoverTables tables(p);
  const std::vector<RowBits> fixed;
  SearchLimits limits;
  limits.steps = 50;
  limits.target = 1000;  // ends at the greedy orbits, before a row-by-row step
  SearchProgress progress;
  SharedSearch shared(tables, fixed, limits, progress);
  shared.stepsPerThread = limits.steps;
  const CyclicGroup group{2, 6};
  ASSERT_TRUE(orbitSearchFits(p, group));
  runOrbitSearch(shared, group, 0, 3);
  const std::vector<RowBits> rows = shared.best;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(bruteHoles(p, rows), 0u);
  auto shifted = [](RowBits row) {
    RowBits out = row & ~RowBits{0xfff};
    for (int x = 0; x < 12; ++x)
      if (row >> x & 1) out |= RowBits{1} << (x / 6 * 6 + (x % 6 + 1) % 6);
    return out;
  };
  for (RowBits row : rows) EXPECT_NE(std::find(rows.begin(), rows.end(), shifted(row)), rows.end());
  EXPECT_FALSE(orbitSearchFits(p, {2, 7}));  // more numbers than there are
}
