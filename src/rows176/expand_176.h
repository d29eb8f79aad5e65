#pragma once
// The 176 rows: 22 core rows and the 77 blocks of S(3,6,22) on the second and on the third
// group, built into rowTable and listed eight to a page.
#include <array>

#include "state/program.h"

constexpr int kRows176 = 176;
constexpr int kCoreRows = 22;
constexpr int kBlocks = 77;
constexpr int kRowBlocks = 22;
constexpr int kRowBlockLines = 8;

using Block = std::array<int, 6>;
extern const std::array<Block, kBlocks> blockTable;

// Rows 1-176 of rowTable from workNumbers 1-49; pageFill back to 1.
void build176Rows(Program& p);

// The rowTable row listed as running number n (1-176): rowBlock k holds core row k, then seven
// rows alternating between the second and the third group, the alternation running on across
// the blocks.
int listedRow(int n);

// Builds, lists, then offers to save and to test the rows. Esc at a page wait leaves at once.
void expand176Rows(Program& p);
