#pragma once
// The FILTER classes and their value rules. A number 1-49 is in four classes: its half (1-24
// or 25-49), its decade (1-9, 10-19, ..., 40-49), its end digit (0-9), and even or odd. The
// probability value of a class is the most numbers of that class a row may hold. The program's
// FILTER screens, its reports, the row source and the companion's system options and
// statistics all take the classes and their values by these rules.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/base/lotto_row.h"

namespace core {

constexpr int kHighestLow = 24;  // 1-24 is the low half, 25-49 the high one
constexpr int kDecades = 5, kEndDigits = 10;

constexpr bool isLowNumber(int n) { return n <= kHighestLow; }
constexpr bool isEvenNumber(int n) { return n % 2 == 0; }
constexpr int decadeOf(int n) { return n / 10; }  // 0 for 1-9, ..., 4 for 40-49
constexpr int endDigitOf(int n) { return n % 10; }

// How many of some numbers each class holds.
struct FilterClassCounts {
  int low = 0, high = 0, even = 0, odd = 0;
  std::array<int, kDecades> decade{};
  std::array<int, kEndDigits> endDigit{};

  constexpr void add(int n) {
    ++(isLowNumber(n) ? low : high);
    ++(isEvenNumber(n) ? even : odd);
    ++decade[static_cast<std::size_t>(decadeOf(n))];
    ++endDigit[static_cast<std::size_t>(endDigitOf(n))];
  }
};

template <class Numbers>
constexpr FilterClassCounts filterClassCountsOf(const Numbers& numbers) {
  FilterClassCounts counts;
  for (int n : numbers) counts.add(n);
  return counts;
}

// The highest value of a class that holds `count` system numbers: the count itself, and at
// most a row's six numbers. (An end digit holds at most five of 1-49, so its count bounds it.)
constexpr int highestClassValue(int count) { return std::clamp(count, 0, kRowNumbers); }

// The values of one family (decades, end digits, even and odd, the two halves) must together
// reach a row's six numbers, or no row passes.
constexpr int kSmallestFamilySum = kRowNumbers;
constexpr bool familyAdmitsRows(int sum) { return sum >= kSmallestFamilySum; }

}  // namespace core
