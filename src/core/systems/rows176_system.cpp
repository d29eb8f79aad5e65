/*
 * Builds the 176 rows for a version number and puts them in listing order. The version seeds a
 * random layout of numbers on positions; positions 1-5 form a core, 6-27 and 28-49 two groups of
 * 22. The core joined with each number of the first group gives the core rows, and the block table
 * applied to both groups gives the rest. listed176Rows runs these steps and reorders the result
 * through listedRow, which knows only row numbers.
 */
#include "core/systems/rows176_system.h"

#include <algorithm>

namespace core {

// Points 1-22 of the Steiner system S(3,6,22): every three points lie in exactly one block.
const std::array<Block, kBlocks> blockTable = {{
    {1, 2, 3, 4, 5, 6},       {1, 2, 7, 8, 9, 10},      {1, 2, 11, 12, 13, 14},   {1, 2, 15, 16, 17, 18},
    {1, 2, 19, 20, 21, 22},   {1, 3, 7, 11, 15, 19},    {1, 3, 8, 12, 16, 20},    {1, 3, 9, 13, 17, 21},
    {1, 3, 10, 14, 18, 22},   {1, 4, 7, 14, 17, 20},    {1, 4, 8, 13, 18, 19},    {1, 4, 9, 12, 15, 22},
    {1, 4, 10, 11, 16, 21},   {1, 5, 7, 12, 18, 21},    {1, 5, 8, 11, 17, 22},    {1, 5, 9, 14, 16, 19},
    {1, 5, 10, 13, 15, 20},   {1, 6, 7, 13, 16, 22},    {1, 6, 8, 14, 15, 21},    {1, 6, 9, 11, 18, 20},
    {1, 6, 10, 12, 17, 19},   {2, 3, 7, 12, 17, 22},    {2, 3, 8, 11, 18, 21},    {2, 3, 9, 14, 15, 20},
    {2, 3, 10, 13, 16, 19},   {2, 4, 7, 13, 15, 21},    {2, 4, 8, 14, 16, 22},    {2, 4, 9, 11, 17, 19},
    {2, 4, 10, 12, 18, 20},   {2, 5, 7, 11, 16, 20},    {2, 5, 8, 12, 15, 19},    {2, 5, 9, 13, 18, 22},
    {2, 5, 10, 14, 17, 21},   {2, 6, 7, 14, 18, 19},    {2, 6, 8, 13, 17, 20},    {2, 6, 9, 12, 16, 21},
    {2, 6, 10, 11, 15, 22},   {3, 4, 7, 9, 16, 18},     {3, 4, 8, 10, 15, 17},    {3, 4, 11, 13, 20, 22},
    {3, 4, 12, 14, 19, 21},   {3, 5, 7, 8, 13, 14},     {3, 5, 9, 10, 11, 12},    {3, 5, 15, 16, 21, 22},
    {3, 5, 17, 18, 19, 20},   {3, 6, 7, 10, 20, 21},    {3, 6, 8, 9, 19, 22},     {3, 6, 11, 14, 16, 17},
    {3, 6, 12, 13, 15, 18},   {4, 5, 7, 10, 19, 22},    {4, 5, 8, 9, 20, 21},     {4, 5, 11, 14, 15, 18},
    {4, 5, 12, 13, 16, 17},   {4, 6, 7, 8, 11, 12},     {4, 6, 9, 10, 13, 14},    {4, 6, 15, 16, 19, 20},
    {4, 6, 17, 18, 21, 22},   {5, 6, 7, 9, 15, 17},     {5, 6, 8, 10, 16, 18},    {5, 6, 11, 13, 19, 21},
    {5, 6, 12, 14, 20, 22},   {7, 8, 15, 18, 20, 22},   {7, 8, 16, 17, 19, 21},   {7, 9, 11, 14, 21, 22},
    {7, 9, 12, 13, 19, 20},   {7, 10, 11, 13, 17, 18},  {7, 10, 12, 14, 15, 16},  {8, 9, 11, 13, 15, 16},
    {8, 9, 12, 14, 17, 18},   {8, 10, 11, 14, 19, 20},  {8, 10, 12, 13, 21, 22},  {9, 10, 15, 18, 19, 21},
    {9, 10, 16, 17, 20, 22},  {11, 12, 15, 17, 20, 21}, {11, 12, 16, 18, 19, 22}, {13, 14, 15, 17, 19, 22},
    {13, 14, 16, 18, 20, 21},
}};

namespace {

// Also serves as the zero-based index of a core row's sixth number.
constexpr int kCoreSize = 5;
constexpr int kSecondGroupBase = 5;                           // block point d is position 5 + d
constexpr int kThirdGroupBase = 27;                           // block point d is position 27 + d
constexpr int kFirstSecondGroupRow = kCoreRows + 1;           // 23
constexpr int kFirstThirdGroupRow = kCoreRows + kBlocks + 1;  // 100

// Block {1, 2, 3, 4, 5, 6} takes positions 6-11 with base 5 and 28-33 with base 27. The layout is
// in drawn order, so the numbers found there have to be sorted.
LottoRow blockRow(const Positions& at, const Block& block, int base) {
  LottoRow row{};
  for (std::size_t i = 0; i < block.size(); ++i) row[i] = at[static_cast<std::size_t>(base + block[i])];
  std::sort(row.begin(), row.end());
  return row;
}

}  // namespace

// Draws until every position holds a different number; index 0 of the result stays unused. A
// repeated draw is dropped but has still advanced the generator, so any other way of shuffling
// would give other layouts for the same version.
Positions layOutByVersion(RandomGenerator& generator, int version) {
  Positions at{};
  std::array<bool, kPositions + 1> drawn{};
  generator.seed(static_cast<float>(version));
  int k = 0;
  while (k < kPositions) {
    int x = generator.nextInt(kPositions);
    if (drawn[static_cast<std::size_t>(x)]) continue;
    drawn[static_cast<std::size_t>(x)] = true;
    at[static_cast<std::size_t>(++k)] = x;
  }
  return at;
}

Rows176Table build176Rows(const Positions& at) {
  Rows176Table rows{};
  for (int r = 1; r <= kCoreRows; ++r) {
    LottoRow& row = rows[static_cast<std::size_t>(r - 1)];
    for (int c = 1; c <= kCoreSize; ++c) row[static_cast<std::size_t>(c - 1)] = at[static_cast<std::size_t>(c)];
    // Row r adds position 5 + r to the shared core, so the 22 rows use up positions 6-27. Unlike
    // block rows, these keep the order of the layout.
    row[kCoreSize] = at[static_cast<std::size_t>(kSecondGroupBase + r)];
  }
  for (int b = 0; b < kBlocks; ++b) {
    // One block gives two rows 77 apart: the first block fills rows 23 and 100.
    const Block& block = blockTable[static_cast<std::size_t>(b)];
    rows[static_cast<std::size_t>(kFirstSecondGroupRow - 1 + b)] = blockRow(at, block, kSecondGroupBase);
    rows[static_cast<std::size_t>(kFirstThirdGroupRow - 1 + b)] = blockRow(at, block, kThirdGroupBase);
  }
  return rows;
}

int listedRow(int n) {
  int k = (n - 1) / kRowBlockLines;  // rowBlock k + 1
  int line = (n - 1) % kRowBlockLines;
  if (line == 0) return k + 1;
  // Each rowBlock opens with a core row, and the other lines alternate between the two groups
  // without restarting at the next rowBlock. With eight lines to a rowBlock, n = 10 has k = 1 and
  // line = 1, so step is 7: odd, hence row 100 + 3 = 103. The last, n = 176, has step 153 and
  // gives row 176.
  int step = k * (kRowBlockLines - 1) + line - 1;  // place in the running alternation
  return (step % 2 == 0 ? kFirstSecondGroupRow : kFirstThirdGroupRow) + step / 2;
}

Rows176Table listed176Rows(int version) {
  RandomGenerator generator;
  const Rows176Table rows = build176Rows(layOutByVersion(generator, version));
  Rows176Table listed{};
  // listedRow counts rows from 1 as n does, so both indices are shifted down by one.
  for (int n = 1; n <= kRows176; ++n)
    listed[static_cast<std::size_t>(n - 1)] = rows[static_cast<std::size_t>(listedRow(n) - 1)];
  return listed;
}

}  // namespace core
