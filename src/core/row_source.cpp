#include "core/row_source.h"

#include <stdexcept>

namespace row_classes {

std::array<int, 4> classesOf(int number) {
  const int decade = number / 10, endDigit = number % 10;
  return {number >= 25 ? kHigh : kLow, kFirstDecade + decade, kFirstEndDigit + endDigit,
          number % 2 == 0 ? kEven : kOdd};
}

int limitOf(const RowLimits& limits, int rowClass) {
  if (rowClass == kLow) return limits.low;
  if (rowClass == kHigh) return limits.high;
  if (rowClass == kEven) return limits.even;
  if (rowClass == kOdd) return limits.odd;
  if (rowClass < kFirstEndDigit) return limits.decade[static_cast<std::size_t>(rowClass - kFirstDecade)];
  return limits.endDigit[static_cast<std::size_t>(rowClass - kFirstEndDigit)];
}

}  // namespace row_classes

RowPool::RowPool(std::span<const int> numbers) : numbers_(numbers.begin(), numbers.end()) {
  int before = 0;
  for (int x : numbers_) {
    if (x <= before || x > kHighestNumber)
      throw std::invalid_argument("pool numbers must be ascending, distinct and within 1-49");
    before = x;
  }
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    classes_.push_back(row_classes::classesOf(numbers_[i]));
    for (int c : classes_.back()) classMasks_[static_cast<std::size_t>(c)] |= 1ull << i;
  }
}

RowPool allNumbersPool() {
  std::vector<int> all;
  for (int x = 1; x <= kHighestNumber; ++x) all.push_back(x);
  return RowPool(all);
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

std::uint64_t numberMaskOf(const RowOfSix& row) {
  std::uint64_t mask = 0;
  for (int x : row) mask |= 1ull << x;
  return mask;
}

int hitClassOf(const HitTest& test, std::uint64_t rowMask) {
  const int hits = std::popcount(rowMask & test.drawn);
  const bool bonus = (rowMask & test.bonus) != 0;
  if (bonus && hits == 3) return 7;
  if (bonus && hits == 5) return 8;
  return hits;
}
