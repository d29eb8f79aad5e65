#pragma once
// What must hold of the row-file reader for any bytes: the text and the stream reader agree,
// every row holds six distinct ascending numbers 1-49, a fault names a line, and the rows read,
// written back one per line, read back the same.
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "core/systems/row_file.h"

using namespace core;

inline std::string rowFileReadingFault(std::string_view bytes) {
  const RowFileReading text = readRowFile(bytes);
  std::istringstream in{std::string(bytes)};
  const RowFileReading streamed = readRowFile(in, nullptr);
  if (text.rows != streamed.rows || text.fault != streamed.fault || text.faultLine != streamed.faultLine)
    return "text and stream reader differ";
  if (text.rowCount != text.rows.size()) return "rows kept and counted differ";
  for (const LottoRow& row : text.rows)
    if (row.front() < 1 || row.back() > kHighestNumber || !std::is_sorted(row.begin(), row.end()) ||
        std::adjacent_find(row.begin(), row.end()) != row.end())
      return "row that is no lottery row";
  if (!text.ok() && text.faultLine < 1) return "fault without a line";
  std::string written;
  for (const LottoRow& row : text.rows) {
    for (int x : row) written += std::to_string(x) + " ";
    written += "\n";
  }
  const RowFileReading again = readRowFile(written);
  if (!again.ok() || again.rows != text.rows) return "rows written back read differently";
  return "";
}
