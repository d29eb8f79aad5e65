/*
 * Turns the counts of a GuaranteeMatrix or Distribution into guarantees, odds and averages. Odds
 * keep both sides of the fraction, so an outcome without draws shows as denominator 0 instead of
 * being divided by.
 */
#include "core/systems/system_analysis.h"

namespace core {

Count drawsWithHits(int hits) {
  return binomial(kDrawSize, hits) * binomial(kHighestNumber - kDrawSize, kDrawSize - hits);
}

int GuaranteeMatrix::guaranteed(int m) const {
  int best = 0;
  // Thresholds rise, so the last full match is the largest; an empty total leaves 0.
  for (int t = kLowestHits; t <= m; ++t)
    if (total[m] != 0 && covered[m][t] == total[m]) best = t;
  return best;
}

Odds oddsOfAtLeast(const Distribution& d, int hits) {
  Count draws = 0;
  for (int h = hits; h <= kDrawSize; ++h) draws += d.bestRow[static_cast<std::size_t>(h)];
  return {static_cast<double>(d.draws), static_cast<double>(draws)};
}

// clang-format off
const std::array<PrizeClass, kPrizeClasses> prizeClasses = {{
    {1, 6, true}, {2, 6, false}, {3, 5, true}, {4, 5, false}, {5, 4, true},
    {6, 4, false}, {7, 3, true}, {8, 3, false}, {9, 2, true},
}};
// clang-format on

// The shares as tenths: a class with the Superzahl has one tenth of its draws, without it nine.
Odds oddsOfPrizeClass(const Distribution& d, int prizeClass) {
  // prizeClass must be 1-9, as it indexes the table less one.
  const PrizeClass& c = prizeClasses[static_cast<std::size_t>(prizeClass - 1)];
  const double tenths = c.superzahl ? 1 : 9;
  return {static_cast<double>(d.draws) * 10, static_cast<double>(d.bestRow[static_cast<std::size_t>(c.hits)]) * tenths};
}

Odds oddsOfAnyPrize(const Distribution& d) {
  // Tenths keep the sum in whole numbers: two hits count for one tenth of their draws, three or
  // more for all ten.
  Count tenths = d.bestRow[2];
  for (int h = 3; h <= kDrawSize; ++h) tenths += 10 * d.bestRow[static_cast<std::size_t>(h)];
  return {static_cast<double>(d.draws) * 10, static_cast<double>(tenths)};
}

double expectedWinningRows(std::size_t rows, int hits, std::size_t draws) {
  return static_cast<double>(rows) * static_cast<double>(draws) * static_cast<double>(drawsWithHits(hits)) /
         static_cast<double>(binomial(kHighestNumber, kDrawSize));
}

}  // namespace core
