#pragma once
// A system from elsewhere as plain text: one row per line, six numbers of 1-49 separated by
// blanks, tabs, commas or semicolons. Lines without a digit are ignored (headings, empty
// lines); any other line must be a row.
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

// The longest line a row file may have (a heading, blanks and all): a longer one is refused
// when it is met, so that a file without line ends is never held whole.
constexpr std::size_t kLongestRowFileLine = 4096;

struct RowFileReading {
  std::vector<LottoRow> rows;  // ascending within each row, in the order of the file (unless handed on)
  std::size_t rowCount = 0;    // the rows read
  std::string fault;           // empty when every line is read; else in German
  int faultLine = 0;           // from 1
  bool ok() const { return fault.empty(); }
};

RowFileReading readRowFile(std::string_view text);

// The same line by line from a stream, each row handed to row(row) instead of kept (with a null
// `row`, kept in `rows`), so that a file of any length takes no more memory than its rows.
using RowFileSink = std::function<void(const LottoRow&)>;
RowFileReading readRowFile(std::istream& in, const RowFileSink& row);

}  // namespace core
