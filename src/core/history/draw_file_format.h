#pragma once
// The yearly draw file: six numbers a draw, one number a line (" 3 " CR LF), at most 53 draws;
// the sequential reader stops at a 0, at anything that is not a number 1-49 and at the 1Ah mark.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/dos_text.h"
#include "core/base/lotto_row.h"

namespace core {

constexpr int kMostDrawsPerYear = 53;

using Draw = LottoRow;

struct DrawFileContents {
  std::vector<int> numbers;  // every number read, in file order; a last draw may be incomplete
  // Text before the 1Ah mark that the reader never reaches (other than blanks and line ends):
  // a draw appended after it would never be read back.
  bool unreadText = false;
  int stopLine = 0;            // with unreadText: the line (from 1) holding the first unread byte
  bool bareLineFeeds = false;  // a line ends in LF alone (a file saved by a Linux editor)

  int completeDraws() const { return static_cast<int>(numbers.size()) / kRowNumbers; }
  // Draw `week` (from 1) of the complete draws.
  Draw draw(int week) const;
};

DrawFileContents readDrawFile(std::string_view bytes);

// The same six numbers, in whatever order a year file holds them.
bool sameNumbers(const Draw& a, const Draw& b);

// One draw as the program writes it: six lines " n " CR LF.
std::string drawRecord(const Draw& numbers);

}  // namespace core
