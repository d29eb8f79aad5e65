// The number statistics against a plain recount of a fixture, the test statistic against a value
// worked out by hand, and the incomplete gamma function against closed forms and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "core/statistics/incomplete_gamma.h"
#include "core/statistics/number_statistics.h"

using namespace core;

namespace {

// Draws of six distinct numbers, in no particular order within a draw; fixed by the seed.
std::vector<LottoRow> fixtureDraws(int count) {
  std::mt19937 gen(20260722);
  std::vector<LottoRow> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> pool(kHighestNumber);
    for (int n = 0; n < kHighestNumber; ++n) pool[static_cast<std::size_t>(n)] = n + 1;
    LottoRow d{};
    for (int k = 0; k < kRowNumbers; ++k) {
      const std::size_t at = gen() % pool.size();
      d[static_cast<std::size_t>(k)] = pool[at];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    draws.push_back(d);
  }
  return draws;
}

bool holds(const LottoRow& d, int n) { return std::find(d.begin(), d.end(), n) != d.end(); }

TEST(NumberStatistics, CountsGapsPairsTriplesAndClassesEqualAPlainRecount) {
  const std::vector<LottoRow> draws = fixtureDraws(60);
  const NumberStatistics s = numberStatisticsOf(draws);
  ASSERT_EQ(s.draws, 60);
  for (int n = 1; n <= kHighestNumber; ++n) {
    int drawn = 0, last = kNoDraw, run = 0, longest = 0;
    for (int i = 0; i < 60; ++i) {
      if (holds(draws[static_cast<std::size_t>(i)], n)) {
        ++drawn;
        last = i;
        run = 0;
      } else {
        longest = std::max(longest, ++run);
      }
    }
    const NumberRecord& r = s.numbers[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(r.number, n);
    EXPECT_EQ(r.drawn, drawn) << n;
    EXPECT_EQ(r.lastDraw, last) << n;
    EXPECT_EQ(r.drawsSince, last == kNoDraw ? 60 : 59 - last) << n;
    EXPECT_EQ(r.longestAbsence, longest) << n;
  }
  for (int a = 1; a <= kHighestNumber; ++a)
    for (int b = a + 1; b <= kHighestNumber; ++b) {
      const auto both =
          std::count_if(draws.begin(), draws.end(), [&](const LottoRow& d) { return holds(d, a) && holds(d, b); });
      ASSERT_EQ(s.pairs[static_cast<std::size_t>(pairIndex(a, b))], both) << a << " " << b;
      for (int c = b + 1; c <= kHighestNumber; ++c) {
        const auto all = std::count_if(draws.begin(), draws.end(),
                                       [&](const LottoRow& d) { return holds(d, a) && holds(d, b) && holds(d, c); });
        ASSERT_EQ(s.triples[static_cast<std::size_t>(tripleIndex(a, b, c))], all) << a << " " << b << " " << c;
      }
    }
  // Each class by its own rule, not by the class table's members.
  auto recount = [&](auto inClass) {
    ClassTally t{};
    for (const LottoRow& d : draws) ++t[static_cast<std::size_t>(std::count_if(d.begin(), d.end(), inClass))];
    return t;
  };
  const auto& classes = filterClasses();
  ASSERT_EQ(classes.size(), 17u);
  EXPECT_EQ(s.classes[0], recount([](int n) { return n % 2 == 0; }));
  EXPECT_EQ(s.classes[1], recount([](int n) { return n <= 24; }));
  for (int d = 0; d < 5; ++d)
    EXPECT_EQ(s.classes[static_cast<std::size_t>(2 + d)],
              recount([d](int n) { return n >= std::max(1, 10 * d) && n <= 10 * d + 9; }))
        << classes[static_cast<std::size_t>(2 + d)].name;
  for (int e = 0; e < 10; ++e)
    EXPECT_EQ(s.classes[static_cast<std::size_t>(7 + e)], recount([e](int n) { return n % 10 == e; }))
        << classes[static_cast<std::size_t>(7 + e)].name;
}

TEST(NumberStatistics, ClassesAndTheSharesOfARandomDraw) {
  const auto& classes = filterClasses();
  const std::vector<std::pair<std::string, int>> sizes = {
      {"gerade", 24},       {"1-24", 24},       {"Zehner 1-9", 9}, {"Zehner 10-19", 10},
      {"Zehner 40-49", 10}, {"Endziffer 0", 4}, {"Endziffer 9", 5}};
  for (const auto& [name, size] : sizes) {
    const auto c =
        std::find_if(classes.begin(), classes.end(), [&name = name](const NumberClass& x) { return x.name == name; });
    ASSERT_NE(c, classes.end()) << name;
    EXPECT_EQ(c->size(), size) << name;
    Count all = 0;
    for (int k = 0; k <= kDrawSize; ++k) all += randomDrawsWith(size, k);
    EXPECT_EQ(all, 13983816u) << name;
  }
  EXPECT_EQ(randomDrawsWith(24, 0), 177100u);  // C(25, 6): no even number
  EXPECT_EQ(randomDrawsWith(4, 4), 990u);      // C(45, 2): 10, 20, 30 and 40 with two others
  EXPECT_EQ(randomDrawsWith(4, 5), 0u);
}

TEST(NumberStatistics, UniformityTestOfAFixtureWorkedOutByHand) {
  // Seven draws hold 1-42 once each, 43-49 never: E = 6 * 7 / 49 = 6/7 per number, so Pearson's
  // sum is (42 (1/7)^2 + 7 (6/7)^2) / (6/7) = (42/49 + 252/49) * 7/6 = 7.
  std::vector<LottoRow> draws;
  for (int i = 0; i < 7; ++i) draws.push_back({6 * i + 1, 6 * i + 2, 6 * i + 3, 6 * i + 4, 6 * i + 5, 6 * i + 6});
  const UniformityTest t = uniformityTestOf(numberStatisticsOf(draws));
  EXPECT_NEAR(t.pearson, 7.0, 1e-12);
  EXPECT_NEAR(t.statistic, 7.0 * 48 / 43, 1e-12);
  EXPECT_EQ(t.degreesOfFreedom, 48);
  // Q(24, 336/86) by the closed form for a whole a: e^-x * sum of x^k / k! for k < 24.
  const double x = 336.0 / 86;
  double term = 1, sum = 0;
  for (int k = 0; k < 24; ++k) {
    sum += term;
    term *= x / (k + 1);
  }
  EXPECT_NEAR(t.pValue, std::exp(-x) * sum, 1e-12);

  // The counts of the whole record: one every number drawn equally often tests as uniform.
  std::vector<LottoRow> even;
  for (int round = 0; round < 6; ++round)
    for (int i = 0; i < 49; ++i) {
      LottoRow d;
      for (int k = 0; k < 6; ++k) d[static_cast<std::size_t>(k)] = (i * 6 + k) % 49 + 1;
      even.push_back(d);
    }
  const UniformityTest flat = uniformityTestOf(numberStatisticsOf(even));
  EXPECT_NEAR(flat.pearson, 0.0, 1e-9);
  EXPECT_NEAR(flat.pValue, 1.0, 1e-12);
}

TEST(IncompleteGamma, ClosedFormsAndTabulatedChiSquareValues) {
  for (double x : {0.01, 0.5, 1.0, 3.0, 10.0, 40.0}) {
    EXPECT_NEAR(upperRegularizedGamma(1, x), std::exp(-x), 1e-14) << x;
    EXPECT_NEAR(upperRegularizedGamma(0.5, x), std::erfc(std::sqrt(x)), 1e-13) << x;
    EXPECT_NEAR(lowerRegularizedGamma(3.7, x) + upperRegularizedGamma(3.7, x), 1.0, 1e-14) << x;
  }
  // Whole a on both sides of x = a + 1, where the series gives way to the continued fraction.
  for (int a : {2, 5, 24}) {
    for (double x : {0.5, 4.0, 20.0, 24.9, 25.1, 60.0}) {
      double term = 1, sum = 0;
      for (int k = 0; k < a; ++k) {
        sum += term;
        term *= x / (k + 1);
      }
      EXPECT_NEAR(upperRegularizedGamma(a, x), std::exp(-x) * sum, 1e-12) << a << " " << x;
    }
  }
  // Critical values of chi-square with 48 degrees of freedom from the tables.
  EXPECT_NEAR(chiSquarePValue(65.171, 48), 0.05, 5e-5);
  EXPECT_NEAR(chiSquarePValue(73.683, 48), 0.01, 5e-5);
  EXPECT_NEAR(chiSquarePValue(47.335, 48), 0.50, 5e-4);
  EXPECT_NEAR(chiSquarePValue(3.841, 1), 0.05, 5e-5);
  EXPECT_EQ(upperRegularizedGamma(24, 0), 1.0);
  EXPECT_TRUE(std::isnan(upperRegularizedGamma(0, 1)));
  EXPECT_TRUE(std::isnan(upperRegularizedGamma(2, -1)));
}

TEST(NumberStatistics, RankedGroupsAndProposalsBreakTiesByTheLowerNumbers) {
  // 1 2 3 drawn twice; 4-9 once; 10-49 never, except the last draw's numbers.
  const std::vector<LottoRow> draws = {{1, 2, 3, 4, 5, 6}, {3, 2, 1, 7, 8, 9}, {44, 45, 46, 47, 48, 49}};
  const NumberStatistics s = numberStatisticsOf(draws);
  const std::vector<NumberGroup> most = mostDrawnGroups(s, 2, 4);
  ASSERT_EQ(most.size(), 4u);
  EXPECT_EQ(most[0].numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(most[0].drawn, 2);
  EXPECT_EQ(most[2].numbers, (std::vector<int>{2, 3}));
  EXPECT_EQ(most[3].numbers, (std::vector<int>{1, 4}));
  EXPECT_EQ(most[3].drawn, 1);
  const std::vector<NumberGroup> least = leastDrawnGroups(s, 3, 2);
  EXPECT_EQ(least[0].numbers, (std::vector<int>{1, 2, 10}));
  EXPECT_EQ(least[0].drawn, 0);
  EXPECT_EQ(mostDrawnGroups(s, 3, 1)[0].numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(mostDrawnGroups(s, 2, 5000).size(), 1176u);
  const std::vector<LottoRow> twice = {{1, 2, 3, 4, 5, 5}}, outside = {{0, 2, 3, 4, 5, 6}};
  EXPECT_THROW(numberStatisticsOf(twice), std::invalid_argument);
  EXPECT_THROW(numberStatisticsOf(outside), std::invalid_argument);

  EXPECT_EQ(proposedNumbers(s, ProposalRule::mostDrawn, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(proposedNumbers(s, ProposalRule::leastDrawn, 8), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
  // Never drawn (10-43): three draws since; 4-6 two, 1-3 and 7-9 one, 44-49 none.
  std::vector<int> longest = {4, 5, 6};
  for (int n = 10; n <= 43; ++n) longest.push_back(n);
  EXPECT_EQ(proposedNumbers(s, ProposalRule::longestSince, 37), longest);
  longest.insert(longest.begin(), 1);
  EXPECT_EQ(proposedNumbers(s, ProposalRule::longestSince, 38), longest);
}

}  // namespace
