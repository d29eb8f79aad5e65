#pragma once
// One six-number row of a system, and one draw: six numbers of 1-49, ascending.
#include <array>

namespace core {

constexpr int kRowNumbers = 6;
constexpr int kHighestNumber = 49;

using LottoRow = std::array<int, kRowNumbers>;

}  // namespace core
