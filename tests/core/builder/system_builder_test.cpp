// The system builder: its systems checked by a plain brute force over every m-set beside the
// analysis's count, the Steiner systems checked to be Steiner systems, the composition by
// parts checked part by part, and the same seed and steps giving the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/builder/known_designs.h"
#include "core/builder/system_builder.h"
#include "core/systems/system_analysis.h"
#include "support/plain_holes.h"

using namespace core;

namespace {

// Every m-set of `numbers` against every row: the m-sets without a row of t of them. A row is
// counted by the places of `numbers` it holds.
std::uint64_t bruteHoles(const std::vector<LottoRow>& rows, const std::vector<int>& numbers, int t, int m) {
  std::vector<std::uint64_t> places;
  for (const LottoRow& row : rows) {
    std::uint64_t held = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      if (std::find(row.begin(), row.end(), numbers[i]) != row.end()) held |= std::uint64_t{1} << i;
    places.push_back(held);
  }
  return plainHoles(places, static_cast<int>(numbers.size()), t, m);
}

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int x = from; x <= to; ++x) out.push_back(x);
  return out;
}

BuildRequest request(std::vector<int> numbers, std::vector<int> bank, int t, int m) {
  BuildRequest r;
  r.numbers = std::move(numbers);
  r.bank = std::move(bank);
  r.t = t;
  r.m = m;
  r.steps = 3000;
  r.seed = 7;
  return r;
}

struct SmallCase {
  const char* name;
  std::vector<int> numbers, bank;
  int t, m;
};

class SmallSystems : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallSystems, GiveTheirGuaranteeByBruteForce) {
  const SmallCase& c = GetParam();
  const BuiltSystem built = buildSystem(request(c.numbers, c.bank, c.t, c.m));
  ASSERT_FALSE(built.rows.empty());
  std::vector<int> others;
  std::set_difference(c.numbers.begin(), c.numbers.end(), c.bank.begin(), c.bank.end(), std::back_inserter(others));
  EXPECT_EQ(bruteHoles(built.rows, others, c.t, c.m), 0u);
  EXPECT_EQ(bruteHoles(built.rows, c.numbers, c.t, c.m), 0u);
  EXPECT_EQ(guaranteeHoles(built.rows, c.numbers, c.t, c.m), 0u);
  const GuaranteeMatrix g = guaranteeMatrix(built.rows);
  if (c.m >= kLowestDrawn && static_cast<std::size_t>(g.poolSize) == c.numbers.size()) {
    EXPECT_GE(g.guaranteed(c.m), c.t);
  }
  EXPECT_GE(static_cast<int>(built.rows.size()), built.lowerBound);
  for (const LottoRow& row : built.rows) {
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    EXPECT_EQ(std::adjacent_find(row.begin(), row.end()), row.end());
    for (int x : row) EXPECT_TRUE(std::binary_search(c.numbers.begin(), c.numbers.end(), x)) << x;
    for (int b : c.bank) EXPECT_TRUE(std::binary_search(row.begin(), row.end(), b)) << "Bankzahl " << b;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallSystems,
    ::testing::Values(SmallCase{"eight_2w3", range(1, 8), {}, 2, 3}, SmallCase{"ten_3w3", range(1, 10), {}, 3, 3},
                      SmallCase{"ten_3w4", range(1, 10), {}, 3, 4}, SmallCase{"eleven_4w5", range(11, 21), {}, 4, 5},
                      SmallCase{"twelve_3w6", {3, 7, 9, 11, 17, 21, 23, 28, 33, 38, 42, 47}, {}, 3, 6},
                      SmallCase{"ten_bank_3w4", range(1, 10), {4}, 3, 4},
                      SmallCase{"twelve_two_banks_2w2", range(30, 41), {31, 40}, 2, 2},
                      SmallCase{"nine_5w6", range(41, 49), {}, 5, 6}),
    [](const ::testing::TestParamInfo<SmallCase>& each) { return std::string(each.param.name); });

// Every s-set of the indices in exactly `times` rows.
void expectEverySetOnce(const std::vector<RowBits>& rows, int v, int s) {
  for (std::uint64_t set = 0; set < (std::uint64_t{1} << v); ++set) {
    if (std::popcount(set) != s) continue;
    const auto holding = std::count_if(rows.begin(), rows.end(), [&](RowBits row) { return (row & set) == set; });
    ASSERT_EQ(holding, 1) << "set " << set;
  }
}

TEST(KnownDesigns, AreSteinerSystems) {
  const auto s5612 = steinerSystem5612();
  EXPECT_EQ(s5612.size(), 132u);
  for (RowBits row : s5612) EXPECT_EQ(std::popcount(row), 6);
  expectEverySetOnce(s5612, 12, 5);
  const auto s3622 = steinerSystem3622();
  EXPECT_EQ(s3622.size(), 77u);
  for (RowBits row : s3622) EXPECT_EQ(std::popcount(row), 6);
  expectEverySetOnce(s3622, 22, 3);
  const auto s3626 = steinerSystem3626();
  EXPECT_EQ(s3626.size(), 130u);
  for (RowBits row : s3626) EXPECT_EQ(std::popcount(row), 6);
  expectEverySetOnce(s3626, 26, 3);
}

// Every 4 of the 27 numbers meet a row of the design in at least 3.
TEST(KnownDesigns, LottoDesignOverTwentySevenGivesThreeOfFour) {
  constexpr int kNumbers = 27;
  auto rows = lottoDesign27643();
  EXPECT_EQ(rows.size(), 86u);
  for (RowBits row : rows) {
    EXPECT_EQ(std::popcount(row), 6);
    EXPECT_LT(row, RowBits{1} << kNumbers);
  }
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
  std::uint64_t holes = 0;
  for (int a = 0; a < kNumbers; ++a)
    for (int b = a + 1; b < kNumbers; ++b)
      for (int c = b + 1; c < kNumbers; ++c)
        for (int d = c + 1; d < kNumbers; ++d) {
          const RowBits set = RowBits{1} << a | RowBits{1} << b | RowBits{1} << c | RowBits{1} << d;
          holes += std::none_of(rows.begin(), rows.end(), [&](RowBits row) { return std::popcount(row & set) >= 3; });
        }
  EXPECT_EQ(holes, 0u);
}

// The known designs where they fit, and over more numbers less the surplus ones (each row that
// held one takes a number it lacks; rows then spare left out): never more rows for fewer
// numbers. Every case proven by brute force.
struct DesignCase {
  const char* name;
  int v, t, m;
  const char* way;
  std::size_t rows;
};

class Designs : public ::testing::TestWithParam<DesignCase> {};

TEST_P(Designs, AreTakenAndKeepTheirGuarantee) {
  const DesignCase& c = GetParam();
  const std::vector<int> numbers = range(49 - c.v + 1, 49);
  BuildRequest r = request(numbers, {}, c.t, c.m);
  r.steps = 300;  // where the design is above the bound, the search after it stays short
  const BuiltSystem built = buildSystem(r);
  EXPECT_NE(built.method.find(c.way), std::string::npos) << built.method;
  // The search after a design above the bound begins from its rows, and is named where it took
  // rows out (26 numbers 3 wenn 4: 81 rows from the 85 of the design less a number).
  if (built.method.starts_with("lokale Suche ab ")) {
    EXPECT_LT(built.rows.size(), c.rows);
    EXPECT_NE(built.method.find("(" + std::to_string(c.rows) + " Reihen)"), std::string::npos) << built.method;
  } else {
    EXPECT_EQ(built.rows.size(), c.rows);
  }
  EXPECT_EQ(bruteHoles(built.rows, numbers, c.t, c.m), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Designs,
    ::testing::Values(DesignCase{"s5612", 12, 5, 5, "Steiner-System S(5,6,12)", 132},
                      DesignCase{"s3622", 22, 3, 3, "Steiner-System S(3,6,22)", 77},
                      DesignCase{"s3626", 26, 3, 3, "Steiner-System S(3,6,26)", 130},
                      DesignCase{"s3622_less_one", 21, 3, 3, "S(3,6,22) über 22 Zahlen, 1 Zahl ersetzt", 77},
                      DesignCase{"s3626_less_one", 25, 3, 3, "S(3,6,26) über 26 Zahlen, 1 Zahl ersetzt", 130},
                      // one row of the 86 is spare without the number
                      DesignCase{"l27_less_one", 26, 3, 4, "über 27 Zahlen, 1 Zahl ersetzt, 1 Reihe überzählig", 85},
                      // S(3,6,22) and 2 wenn 2 over its numbers in rows of five with the new
                      // one: 77 + 27 rows, the lower bound
                      DesignCase{"s3622_one_more", 23, 3, 3, "S(3,6,22) und eine Zahl dazu: 2 wenn 2 über 22", 104},
                      // and two more, in every row of the rest: 2 wenn 2 in rows of four, 40 (the
                      // published 116 needs the 39 of its lower bound)
                      DesignCase{"s3622_two_more", 24, 3, 3,
                                 "S(3,6,22) und 2 Zahlen dazu: 2 wenn 2 über 22 Zahlen in Reihen zu 4", 117}),
    [](const ::testing::TestParamInfo<DesignCase>& each) { return std::string(each.param.name); });

// 3 wenn 6 over 49 numbers: 3 wenn 3 over 22 numbers and 3 wenn 4 over the other 27; over 48 the
// second part is the 27-number design less a number. Each part is checked by brute force on
// its own; the analysis's count over all the numbers checks the whole.
struct CompositionCase {
  int v;
  const char* way;
  std::size_t first, second;  // rows of the parts over 22 and v - 22 numbers
};

class Compositions : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(Compositions, ThreeOfSixFromTwoDesigns) {
  const CompositionCase& c = GetParam();
  constexpr int kFirst = 22;
  BuildRequest r = request(range(1, c.v), {}, 3, 6);
  r.steps = 2000;
  const BuiltSystem built = buildSystem(r);
  EXPECT_NE(built.method.find(c.way), std::string::npos) << built.method;
  std::vector<LottoRow> a, b;
  for (const LottoRow& row : built.rows) {
    const bool inA = std::all_of(row.begin(), row.end(), [](int x) { return x <= kFirst; });
    const bool inB = std::all_of(row.begin(), row.end(), [](int x) { return x > kFirst; });
    ASSERT_TRUE(inA || inB);
    (inA ? a : b).push_back(row);
  }
  EXPECT_EQ(a.size(), c.first);
  EXPECT_EQ(b.size(), c.second);
  EXPECT_EQ(bruteHoles(a, range(1, kFirst), 3, 3), 0u);
  EXPECT_EQ(bruteHoles(b, range(kFirst + 1, c.v), 3, 4), 0u);
  EXPECT_EQ(guaranteeHoles(built.rows, range(1, c.v), 3, 6), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Compositions,
                         ::testing::Values(CompositionCase{49, "Zerlegung 22 + 27", 77, 86},  // 163, as published
                                           CompositionCase{48, "Zerlegung 22 + 26", 77, 85}),
                         [](const ::testing::TestParamInfo<CompositionCase>& each) {
                           return std::to_string(each.param.v) + "_numbers";
                         });

// Parts chosen by the dynamic programme where nothing is known for all the numbers: two searched
// parts, without and with two Bankzahlen (where the tabu search now beats a part of one row
// beside a searched one, 14 numbers: 12 rows against 15); and parts that promise as few rows as
// the search over all the numbers aims at, which are taken first (16 numbers 3 wenn 6: one row
// and 3 wenn 4 over 10 in 4 rows, the published 5); and parts that promise more than that but
// fewer than the search gets (25 numbers 3 wenn 5: 36 rows against the published 34, where the
// search over all the numbers ended at 45). The whole proven by brute force.
TEST(SystemBuilder, ComposesPartsWhereThePigeonholeProvesIt) {
  struct Case {
    int v, t, m;
    std::vector<int> bank;
    const char* way;
    std::uint64_t steps = 500;
  };
  const Case cases[] = {
      {26, 3, 5, {}, "Zerlegung 12 + 14 Zahlen: 3 wenn 3 (lokale Suche"},
      {18, 3, 5, {1, 2}, "Zerlegung 8 + 8 Zahlen: 3 wenn 3 (lokale Suche"},
      {16, 3, 6, {}, "Zerlegung 6 + 10 Zahlen: 3 wenn 3 (eine Reihe, 1 Reihe) und 3 wenn 4 (lokale Suche"},
      {25, 3, 5, {}, "Zerlegung 11 + 14 Zahlen: 3 wenn 3", 1},
  };
  for (const Case& c : cases) {
    const std::vector<int> numbers = range(1, c.v);
    BuildRequest r = request(numbers, c.bank, c.t, c.m);
    r.steps = c.steps;
    const BuiltSystem built = buildSystem(r);
    EXPECT_TRUE(built.method.starts_with(c.way)) << built.method;
    EXPECT_EQ(bruteHoles(built.rows, numbers, c.t, c.m), 0u) << c.v;
    EXPECT_EQ(bruteHoles(built.rows, range(static_cast<int>(c.bank.size()) + 1, c.v), c.t, c.m), 0u) << c.v;
  }
}

// 4 wenn 6 from 17 numbers on starts from the numbers in groups of three, a row for every two
// groups (over 20 numbers six groups, two numbers in none); those rows stay and the search adds
// the rest.
TEST(SystemBuilder, StartsFourOfSixFromGroupsOfThree) {
  for (const int v : {18, 20}) {
    const std::vector<int> numbers = range(30, 30 + v - 1);
    BuildRequest r = request(numbers, {}, 4, 6);
    r.steps = 200;
    const BuiltSystem built = buildSystem(r);
    EXPECT_NE(built.method.find("Gruppen zu je 3"), std::string::npos) << built.method;
    for (int i = 0; i < v / 3; ++i)
      for (int j = i + 1; j < v / 3; ++j) {
        const LottoRow pair{30 + 3 * i, 31 + 3 * i, 32 + 3 * i, 30 + 3 * j, 31 + 3 * j, 32 + 3 * j};
        EXPECT_NE(std::find(built.rows.begin(), built.rows.end(), pair), built.rows.end()) << i << "," << j;
      }
    EXPECT_EQ(bruteHoles(built.rows, numbers, 4, 6), 0u) << v;
  }
}

TEST(SystemBuilder, SameSeedAndStepsOnOneThreadGiveTheSameRows) {
  BuildRequest r = request(range(1, 14), {}, 4, 5);
  const auto first = buildSystem(r).rows;
  EXPECT_EQ(buildSystem(r).rows, first);
  r.seed = 8;
  const auto other = buildSystem(r).rows;
  EXPECT_EQ(guaranteeHoles(other, range(1, 14), 4, 5), 0u);
}

TEST(SystemBuilder, KeepsGivenRowsAndClosesTheirHoles) {
  BuildRequest r = request(range(1, 10), {}, 3, 3);
  r.keep = {{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}};
  const BuiltSystem built = buildSystem(r);
  ASSERT_GE(built.rows.size(), 3u);
  EXPECT_EQ(built.keptRows, 2u);
  EXPECT_EQ(built.rows[0], r.keep[0]);
  EXPECT_EQ(built.rows[1], r.keep[1]);
  EXPECT_EQ(bruteHoles(built.rows, range(1, 10), 3, 3), 0u);
}

TEST(SystemBuilder, StopFlagEndsWithAProvenSystem) {
  std::atomic<bool> stop{true};
  BuildRequest r = request(range(1, 16), {}, 4, 4);
  r.steps = 0;
  r.seconds = 30;
  r.stop = &stop;
  const BuiltSystem built = buildSystem(r);
  EXPECT_TRUE(built.cutShort);
  EXPECT_EQ(bruteHoles(built.rows, range(1, 16), 4, 4), 0u);
}

// Over 24 numbers the Steiner system S(3,6,26) less two numbers gives 130 rows, above the
// published 116, so a search over all the numbers tries to beat it: the progress shown meanwhile
// never counts more rows than the system already had.
TEST(SystemBuilder, ProgressNeverShowsMoreRowsThanTheSystemAlreadyHad) {
  BuildRequest r = request(range(1, 24), {}, 3, 3);
  r.steps = 0;
  r.seconds = 1.5;
  int most = 0;
  r.progress = [&most](const BuildStatus& s) { most = std::max(most, s.rows); };
  const BuiltSystem built = buildSystem(r);
  ASSERT_LE(built.rows.size(), 130u);
  EXPECT_GT(most, 0);
  EXPECT_LE(most, 130);
}

TEST(LowerBounds, SchoenheimForCoveringsAndACountOtherwise) {
  EXPECT_EQ(lowerBoundOf(12, 6, 3, 3), 14);
  EXPECT_EQ(lowerBoundOf(22, 6, 3, 3), 77);
  EXPECT_EQ(lowerBoundOf(12, 6, 5, 5), 132);
  EXPECT_EQ(lowerBoundOf(10, 6, 4, 4), 19);
  // 13,983,816 draws, each row meets 260,624 of them in three numbers or more.
  EXPECT_EQ(lowerBoundOf(49, 6, 3, 6), 54);
  EXPECT_EQ(publishedSize(49, 6, 3, 6)->rows, 163);
  EXPECT_EQ(publishedSize(20, 6, 4, 6)->rows, 66);
  EXPECT_FALSE(publishedSize(30, 6, 3, 6).has_value());
}

}  // namespace
