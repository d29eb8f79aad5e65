#pragma once
// The FILTER value rules: the probability value of a class (a decade, an end digit, even or
// odd, 1-24 or 25-49) is the most numbers of that class a row may hold. The program's FILTER
// screens and the companion's system options take their values by these rules.
#include <algorithm>

#include "core/base/lotto_row.h"

namespace core {

// The highest value of a class that holds `count` system numbers: the count itself, and at
// most a row's six numbers. (An end digit holds at most five of 1-49, so its count bounds it.)
constexpr int highestClassValue(int count) { return std::clamp(count, 0, kRowNumbers); }

// The values of one family (decades, end digits, even and odd, the two halves) must together
// reach a row's six numbers, or no row passes.
constexpr int kSmallestFamilySum = kRowNumbers;
constexpr bool familyAdmitsRows(int sum) { return sum >= kSmallestFamilySum; }

}  // namespace core
