#pragma once
// The 176-row system: all 49 numbers laid out over 49 positions, expanded into 22 core rows
// and twice the 77 blocks of the Steiner system S(3,6,22).
#include <array>

#include "core/base/lotto_row.h"
#include "core/base/random_generator.h"

namespace core {

constexpr int kRows176 = 176;
constexpr int kCoreRows = 22;
constexpr int kBlocks = 77;
constexpr int kRowBlocks = 22;
constexpr int kRowBlockLines = 8;
constexpr int kPositions = 49;
constexpr int kFavourites = 9;
constexpr int kLowestLayoutVersion = 1, kHighestLayoutVersion = 999;

using Block = std::array<int, 6>;
extern const std::array<Block, kBlocks> blockTable;

// Element k (1-49) is the number at position k; element 0 is unused.
using Positions = std::array<int, kPositions + 1>;
// Rows 1-176 as elements 0-175.
using Rows176Table = std::array<LottoRow, kRows176>;

// The generator reseeded with the version and drawn from until all 49 numbers are placed;
// every draw, a rejected repeat too, advances it, and it is left where the layout ends.
Positions layOutByVersion(RandomGenerator& generator, int version);
// The marked numbers (marks[n] == 1 for n in 1-49) first, then the others, each ascending.
template <class Marks>
Positions layOutByMarks(const Marks& marks) {
  Positions at{};
  int k = 0;
  for (int n = 1; n <= kPositions; ++n)
    if (marks[static_cast<std::size_t>(n)] == 1) at[static_cast<std::size_t>(++k)] = n;
  for (int n = 1; n <= kPositions; ++n)
    if (marks[static_cast<std::size_t>(n)] != 1) at[static_cast<std::size_t>(++k)] = n;
  return at;
}

// Rows 1-22: the core (positions 1-5) and position 5 + r, in position order; rows 23-99 and
// 100-176: the blocks on the second and on the third group, ascending.
Rows176Table build176Rows(const Positions& at);

// The row (1-176) listed as running number n (1-176): rowBlock k holds core row k, then seven
// rows alternating between the second and the third group, the alternation running on across
// the blocks.
int listedRow(int n);

// The system of a version as the program lists it: in listing order.
Rows176Table listed176Rows(int version);

}  // namespace core
