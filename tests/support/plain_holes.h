#pragma once
// A plain count of a system's holes, beside the builder's own bookkeeping: every m-set of the
// indices 0..v-1 against every row (a mask of indices), the m-sets that no row meets in t.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

inline std::uint64_t plainHoles(const std::vector<std::uint64_t>& rows, int v, int t, int m) {
  if (m > v) return 0;
  std::uint64_t holes = 0;
  // The m-sets in turn: the next larger word with as many bits.
  for (std::uint64_t set = (std::uint64_t{1} << m) - 1; set < (std::uint64_t{1} << v);) {
    holes += std::none_of(rows.begin(), rows.end(), [&](std::uint64_t row) { return std::popcount(row & set) >= t; });
    const std::uint64_t low = set & (~set + 1), ripple = set + low;
    set = ripple | (((set ^ ripple) >> 2) / low);
  }
  return holes;
}
