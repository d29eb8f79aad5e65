#pragma once
// The report form of the program: the header of a system report, as the program's full and
// reduced system save it and as the companion writes a system built to a guarantee (with the
// label "GARANTIESYSTEM" and the true guarantee "T wenn M" in the GEWINN GARANTIE line, the
// FILTER values at their tops, as no filter was used), and the numbered row lines of a built
// system. Rows added to a kept system end in "neu". Code page 437 with CR LF.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/lotto_row.h"
#include "core/systems/filter_values.h"

namespace core {

// The author credit ending line 2 of every report.
inline constexpr const char* kReportCredit = "QUINTOBALLE V2.0  Systemlotto 6 aus 49";

inline constexpr const char* kGuaranteeSystemLabel = "GARANTIESYSTEM .......:";
inline constexpr const char* kGuaranteeRunTitle = "ABWICKLUNG GARANTIESYSTEM :";
inline constexpr const char* kNewRowMark = "neu";
// The lines a built system adds after its guarantee: its Bankzahlen (where it has some) and its
// stake at the price per row it was built for.
inline constexpr const char* kBankLabel = "BANKZAHLEN ...........:";
inline constexpr const char* kStakeLabel = "EINSATZ ..............: ";

// What the header of a system report says. The texts are ASCII, written as they are.
struct ReportHeader {
  std::vector<int> numbers;                  // the system numbers, ascending
  long long fullRows = 0;                    // the rows of the full system of the numbers
  std::string systemLabel;                   // "VOLLSYSTEM COMPUTER ..:", "SPARSYSTEM COMPUTER ..:", ...
  long long savedRows = 0;                   // the rows the report holds
  std::string guarantee;                     // what follows "GEWINN GARANTIE ......: "
  std::vector<std::string> guaranteeNotes;   // lines after it (a built system's Bankzahlen and stake)
  int even = 0, odd = 0, low = 0, high = 0;  // the FILTER values
  std::array<int, kDecades> decades{};
  std::array<int, kEndDigits> endDigits{};
  std::string runTitle;  // "ABWICKLUNG VOLLSYSTEM :", ...
};

std::string reportHeaderText(const ReportHeader& header);

struct GuaranteeReport {
  std::vector<int> numbers;  // the system's numbers, ascending
  std::vector<LottoRow> rows;
  int t = 0, m = 0;
  std::size_t firstNewRow;  // rows from here on are marked new; rows.size(): none
};

// What the header of a built system adds after its guarantee.
struct GuaranteeStake {
  std::vector<int> bank;          // the Bankzahlen, ascending, in every row
  std::uint64_t centsPerRow = 0;  // the price per row the stake is counted at (0: no stake line)
};

std::string guaranteeReportText(const GuaranteeReport& report, const GuaranteeStake& stake = {});

}  // namespace core
