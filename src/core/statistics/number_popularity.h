#pragma once
// Which numbers other players favour, estimated from what a win paid: a class's quota is its
// pool divided by its winners, so the quota falls when many players chose the drawn numbers.
// Least squares of each draw's log quota (the mean over the classes taken, each class less its
// mean in the draw's group: draw type and era) on the 49 indicators of the drawn numbers, the
// effects summing to 0. An effect changes what a win pays, never its chance.
#include <array>
#include <optional>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

// One draw: its numbers, its group (the same draw type and era share the mean quotas of their
// classes) and the log quota of each class taken from it (quotas of 0, a carried jackpot, left
// out before).
struct QuotaObservation {
  LottoRow numbers;
  int group = 0;
  std::vector<std::pair<int, double>> logQuotas;  // (class, log quota)
};

struct NumberPopularity {
  std::size_t draws = 0;  // draws counted
  // Per number 1-49 (index 0 unused): the effect of its being drawn on the log quota, and its
  // standard error. Below 0: a popular number, a win with it pays less.
  std::array<double, kHighestNumber + 1> effect{}, standardError{};
  double residualSigma = 0;
  // The covariance of the effects, for the uncertainty of a row's sum.
  std::array<std::array<double, kHighestNumber + 1>, kHighestNumber + 1> covariance{};

  // The log of a row's expected quota relative to an average row, and its standard error.
  std::pair<double, double> rowEffect(const LottoRow& row) const;
};

// None with fewer draws than numbers to estimate.
std::optional<NumberPopularity> numberPopularityOf(const std::vector<QuotaObservation>& draws);

}  // namespace core
