/*
 * Lays rows out on paper slips and prices them, either one row per field or as one full-system
 * slip. Both planners get rows x price x draws from stakeOf, which asks drawsOf for the draws, and
 * add the fee separately. systemSlipNumbers tells whether a list of rows fits the second form and
 * returns the ascending numbers planSystemSlip works from.
 */
#include "core/systems/slip_layout.h"

#include <algorithm>
#include <map>

#include "core/base/combinatorics.h"
#include "core/systems/system_analysis.h"

namespace core {

namespace {

// Sorts its own copy, so rows with the same numbers in another order compare equal as map keys and
// under std::unique.
LottoRow ascending(LottoRow row) {
  std::sort(row.begin(), row.end());
  return row;
}

Cents stakeOf(std::size_t rows, const SlipTerms& terms) {
  return static_cast<Cents>(rows) * terms.pricePerRow * static_cast<Cents>(drawsOf(terms));
}

}  // namespace

int drawsOf(const SlipTerms& terms) { return terms.weeks * (terms.days == DrawDays::Both ? 2 : 1); }

std::size_t slipsFor(std::uint64_t rowCount) {
  // Rounds up: 12 rows give 23 / 12 = 1, 13 give 24 / 12 = 2, and none give 0.
  return static_cast<std::size_t>((rowCount + kFieldsPerSlip - 1) / kFieldsPerSlip);
}

SlipPlan planNormalSlips(const std::vector<LottoRow>& rows, const SlipTerms& terms, bool dropDuplicates) {
  SlipPlan plan;
  plan.draws = drawsOf(terms);
  // Each distinct row's first place, and where it stands among the duplicates.
  std::map<LottoRow, std::size_t> firstPlace;
  std::map<std::size_t, std::size_t> duplicateOf;  // first place -> index in plan.duplicates
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LottoRow row = ascending(rows[i]);
    const std::size_t place = i + 1;
    const auto [seen, isNew] = firstPlace.emplace(row, place);
    bool duplicate = false;
    if (!isNew) {
      duplicate = true;
      // Keyed by the first place, so a row at places 2, 5 and 9 ends as one record: first 2, again
      // 5 and 9.
      auto [entry, first] = duplicateOf.emplace(seen->second, plan.duplicates.size());
      if (first) plan.duplicates.push_back({row, seen->second, {}});
      plan.duplicates[entry->second].again.push_back(place);
      if (dropDuplicates) {
        ++plan.rowsLeftOut;
        continue;
      }
    }
    // rowsPlayed skips rows left out, so they leave no gap in the fields; at 0 it opens the first
    // slip before back() is called.
    if (plan.rowsPlayed % kFieldsPerSlip == 0) plan.slips.push_back({static_cast<int>(plan.slips.size()) + 1, {}, 0});
    NormalSlip& slip = plan.slips.back();
    slip.fields.push_back({static_cast<int>(slip.fields.size()) + 1, place, row, duplicate});
    ++plan.rowsPlayed;
  }
  for (NormalSlip& slip : plan.slips) slip.stake = stakeOf(slip.fields.size(), terms) + terms.feePerSlip;
  plan.rowsStake = stakeOf(plan.rowsPlayed, terms);
  plan.fees = terms.feePerSlip * plan.slips.size();
  plan.total = plan.rowsStake + plan.fees;
  return plan;
}

std::optional<std::vector<int>> systemSlipNumbers(const std::vector<LottoRow>& rows) {
  std::vector<LottoRow> distinct;
  distinct.reserve(rows.size());
  for (const LottoRow& row : rows) distinct.push_back(ascending(row));
  // std::unique removes only neighbouring repeats, hence the sort; a repeat left in would spoil
  // the comparison with C(n, 6), which is 7 rows for 7 numbers.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const std::vector<int> numbers = poolOf(distinct);
  const int n = static_cast<int>(numbers.size());
  // Distinct rows over n numbers are all of them exactly when there are C(n, 6).
  if (n < kSmallestSystemSlip || n > kLargestSystemSlip || distinct.size() != binomial(n, kRowNumbers))
    return std::nullopt;
  return numbers;
}

SystemSlip planSystemSlip(const std::vector<int>& numbers, const SlipTerms& terms) {
  SystemSlip slip;
  slip.system = static_cast<int>(numbers.size());
  slip.numbers = numbers;
  slip.rows = binomial(slip.system, kRowNumbers);
  slip.draws = drawsOf(terms);
  slip.rowsStake = stakeOf(static_cast<std::size_t>(slip.rows), terms);
  slip.total = slip.rowsStake + terms.feePerSlip;
  return slip;
}

}  // namespace core
