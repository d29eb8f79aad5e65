/*
 * Supplies the class tables, limit checks and hit classes around the row enumeration. classesOf
 * and limitOf share one class numbering; RowPool builds its masks from it, and everyRowPasses uses
 * them to judge a pool without looking at rows. Class masks have a bit per pool index, but the hit
 * functions use bit x for number x, so the two kinds must not be mixed.
 */
#include "core/systems/row_source.h"

#include "core/systems/filter_values.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace core {

namespace row_classes {

std::array<int, 4> classesOf(int number) {
  return {isLowNumber(number) ? kLow : kHigh, kFirstDecade + decadeOf(number), kFirstEndDigit + endDigitOf(number),
          isEvenNumber(number) ? kEven : kOdd};
}

// Even and odd (17 and 18) must be tested before the ranges, or they would index past the ten end
// digits. Class 4 gives decade[2], class 14 gives endDigit[7].
int limitOf(const RowLimits& limits, int rowClass) {
  if (rowClass == kLow) return limits.low;
  if (rowClass == kHigh) return limits.high;
  if (rowClass == kEven) return limits.even;
  if (rowClass == kOdd) return limits.odd;
  if (rowClass < kFirstEndDigit) return limits.decade[static_cast<std::size_t>(rowClass - kFirstDecade)];
  return limits.endDigit[static_cast<std::size_t>(rowClass - kFirstEndDigit)];
}

}  // namespace row_classes

RowPool::RowPool(std::span<const int> numbers) {
  int before = 0;
  for (int x : numbers) {
    // Starting from 0, this comparison also refuses zero and negatives. At most 49 numbers can
    // pass, so the index stays within the arrays and the shift below 64.
    if (x <= before || x > kHighestNumber)
      throw std::invalid_argument("pool numbers must be ascending, distinct and within 1-49");
    before = x;
    const auto i = static_cast<std::size_t>(size_++);
    numbers_[i] = x;
    classes_[i] = row_classes::classesOf(x);
    for (int c : classes_[i]) classMasks_[static_cast<std::size_t>(c)] |= 1ull << i;
  }
}

RowPool allNumbersPool() {
  std::vector<int> all;
  for (int x = 1; x <= kHighestNumber; ++x) all.push_back(x);
  return RowPool(all);
}

bool everyRowPasses(const RowPool& pool, const RowLimits& limits) {
  // A class with three pool numbers needs a limit of 3, one with ten needs 6.
  for (int c = 0; c < row_classes::kCount; ++c)
    if (row_classes::limitOf(limits, c) < std::min(kRowNumbers, std::popcount(pool.classMask(c)))) return false;
  return true;
}

bool rowWithinLimits(const LottoRow& row, const RowLimits& limits) {
  const FilterClassCounts c = filterClassCountsOf(row);
  if (c.low > limits.low || c.high > limits.high || c.even > limits.even || c.odd > limits.odd) return false;
  for (std::size_t d = 0; d < c.decade.size(); ++d)
    if (c.decade[d] > limits.decade[d]) return false;
  for (std::size_t e = 0; e < c.endDigit.size(); ++e)
    if (c.endDigit[e] > limits.endDigit[e]) return false;
  return true;
}

HitTest hitTestOf(std::span<const int> drawn, int bonus) {
  auto bit = [](int x) {
    if (x < 1 || x > kHighestNumber) throw std::invalid_argument("drawn numbers must lie within 1-49");
    return 1ull << x;
  };
  HitTest test;
  for (int x : drawn) test.drawn |= bit(x);
  test.bonus = bit(bonus);
  return test;
}

std::uint64_t numberMaskOf(const LottoRow& row) {
  std::uint64_t mask = 0;
  for (int x : row) mask |= 1ull << x;
  return mask;
}

// Four hits with the bonus number stay 4; for six drawn numbers the results are 0 to 8, which fits
// kHitClasses.
int hitClassOf(const HitTest& test, std::uint64_t rowMask) {
  const int hits = std::popcount(rowMask & test.drawn);
  const bool bonus = (rowMask & test.bonus) != 0;
  if (bonus && hits == 3) return 7;
  if (bonus && hits == 5) return 8;
  return hits;
}

}  // namespace core
