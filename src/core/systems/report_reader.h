#pragma once
// Reading back the reports the program appends in its report directory: the full system, the
// reduced system (21 header lines and numbered rows) and the 176 rows. A file may hold several
// appended reports; the file ends at its first 1Ah byte.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/lotto_row.h"

namespace core {

// A guarantee system is one the companion built to a guarantee "T wenn M".
enum class ReportKind { FullSystem, ReducedSystem, Rows176, GuaranteeSystem };

// The probability values a full or reduced report records.
struct ReportValues {
  int even = 0, odd = 0, low = 0, high = 0;
  std::array<int, 5> decades{};
  std::array<int, 10> endDigits{};
};

struct SystemReport {
  ReportKind kind = ReportKind::FullSystem;
  std::vector<int> systemNumbers;  // full and reduced systems; empty for the 176 rows
  int statedRows = 0;              // the row count of the header (a save stopped with Esc has fewer rows)
  std::string guaranteeText;       // line 6 of the header, as written ("12.5"; "3 wenn 6" for a guarantee system)
  ReportValues values;
  std::vector<LottoRow> rows;  // as written: 176-row reports in listing order, core rows unsorted; empty unless kept
  std::size_t rowCount = 0;    // the rows it holds
  std::size_t newRows = 0;     // rows marked as added to a kept system (the last ones)
  std::vector<int> bank;       // a guarantee system's Bankzahlen, where its header names them
  std::string stake;           // a guarantee system's stake line, as written after its label ("" where none)
  std::size_t begin = 0, end = 0;  // its bytes in the file
  int firstLine = 0;               // its first line (from 1)
};

// No line of a report is longer (49 system numbers in print form are about 200 bytes): a
// longer one is refused where it stands, whatever else the file holds.
constexpr std::size_t kLongestReportLine = 1024;

struct ReportReading {
  std::vector<SystemReport> reports;
  // Empty when every byte belongs to a report; else the fault, in German, and its line.
  std::string fault;
  int faultLine = 0;
  bool ok() const { return fault.empty(); }
};

// Kept: every report's rows in SystemReport::rows. Counted: only their count, for files whose
// rows are read again one report at a time (readReportRows).
enum class ReportRows { Kept, Counted };
ReportReading readReports(std::string_view bytes, ReportRows rows = ReportRows::Kept);

// The rows of one report that readReports found in `bytes`, read again, in order, to row(row).
void readReportRows(std::string_view bytes, const SystemReport& report,
                    const std::function<void(const LottoRow&)>& row);

// "Vollsystem", "Sparsystem", "176-Reihen-System", "Garantiesystem".
const char* reportKindName(ReportKind kind);

}  // namespace core
