// The popularity of the numbers from the quotas: effects known in advance come back from
// draws made with them, within their standard errors.
#include "core/statistics/number_popularity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace core;

namespace {

TEST(NumberPopularity, KnownEffectsComeBackWithinTheirErrors) {
  std::mt19937 random(7);
  // Low numbers (birthdays) popular: a win with them pays less.
  std::array<double, kHighestNumber + 1> truth{};
  for (int n = 1; n <= kHighestNumber; ++n) truth[static_cast<std::size_t>(n)] = n <= 31 ? -0.05 : 0.05 * 31 / 18;
  std::vector<int> all(kHighestNumber);
  std::iota(all.begin(), all.end(), 1);
  std::normal_distribution<double> noise(0, 0.1);
  std::vector<QuotaObservation> draws;
  for (int d = 0; d < 3000; ++d) {
    std::shuffle(all.begin(), all.end(), random);
    QuotaObservation o{};
    std::copy_n(all.begin(), kRowNumbers, o.numbers.begin());
    o.group = d % 3;
    double effect = 0;
    for (int n : o.numbers) effect += truth[static_cast<std::size_t>(n)];
    // Two classes with their own levels per group; the draw's effect in both.
    o.logQuotas = {{3, 8.0 + o.group + effect + noise(random)}, {4, 5.0 - o.group + effect + noise(random)}};
    draws.push_back(o);
  }
  const std::optional<NumberPopularity> p = numberPopularityOf(draws);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->draws, 3000u);
  double sum = 0, misses = 0;
  for (int n = 1; n <= kHighestNumber; ++n) {
    const auto i = static_cast<std::size_t>(n);
    sum += p->effect[i];
    EXPECT_GT(p->standardError[i], 0.0);
    if (std::fabs(p->effect[i] - truth[i]) > 3 * p->standardError[i]) ++misses;
  }
  EXPECT_NEAR(sum, 0, 1e-9);
  EXPECT_LE(misses, 1);
  // The mean of two classes' noise of 0.1: about 0.07 left.
  EXPECT_NEAR(p->residualSigma, 0.1 / std::sqrt(2.0), 0.01);
  const auto [low, lowError] = p->rowEffect({1, 2, 3, 4, 5, 6});
  EXPECT_NEAR(low, -0.30, 4 * lowError);
  EXPECT_LT(p->rowEffect({40, 41, 42, 43, 44, 45}).first, 0.6);
  EXPECT_GT(p->rowEffect({40, 41, 42, 43, 44, 45}).first, 0.4);

  draws.resize(40);
  EXPECT_FALSE(numberPopularityOf(draws)) << "fewer draws than numbers";
}

}  // namespace
