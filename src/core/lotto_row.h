#pragma once
// One six-number row of a system.
#include <array>

constexpr int kRowNumbers = 6;
constexpr int kLottoNumbers = 49;

using LottoRow = std::array<int, kRowNumbers>;
