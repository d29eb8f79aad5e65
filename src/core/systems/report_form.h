#pragma once
// The report form of the program, as the companion writes it for a system built to a
// guarantee: the header of the full and reduced system reports (with the label
// "GARANTIESYSTEM" and the true guarantee "T wenn M" in the GEWINN GARANTIE line, the FILTER
// values at their tops, as no filter was used) and the numbered row lines. Rows added to a
// kept system end in "neu". Code page 437 with CR LF.
#include <string>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

// The author credit ending line 2 of every report.
inline constexpr const char* kReportCredit = "QUINTOBALLE V2.0  Systemlotto 6 aus 49";

inline constexpr const char* kGuaranteeSystemLabel = "GARANTIESYSTEM .......:";
inline constexpr const char* kGuaranteeRunTitle = "ABWICKLUNG GARANTIESYSTEM :";
inline constexpr const char* kNewRowMark = "neu";

struct GuaranteeReport {
  std::vector<int> numbers;  // the system's numbers, ascending
  std::vector<LottoRow> rows;
  int t = 0, m = 0;
  std::size_t firstNewRow;  // rows from here on are marked new; rows.size(): none
};

std::string guaranteeReportText(const GuaranteeReport& report);

}  // namespace core
