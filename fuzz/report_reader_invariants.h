#pragma once
// What must hold of the report reader's result for any bytes: the reports follow each other
// inside the file, their rows hold six distinct numbers 1-49 and read the same again one
// report at a time, and a fault names a line.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/systems/report_reader.h"

using namespace core;

inline std::string reportReadingFault(std::string_view bytes) {
  const ReportReading r = readReports(bytes);
  const std::size_t length = std::min(bytes.size(), bytes.find('\x1a'));
  std::size_t before = 0;
  for (const SystemReport& report : r.reports) {
    if (report.begin != before || report.end <= report.begin || report.end > length) return "report out of place";
    if (report.firstLine < 1) return "report without a first line";
    before = report.end;
    for (LottoRow row : report.rows) {
      std::sort(row.begin(), row.end());
      if (row.front() < 1 || row.back() > 49 || std::adjacent_find(row.begin(), row.end()) != row.end())
        return "row that is no lottery row";
    }
    if (report.kind != ReportKind::Rows176 && report.systemNumbers.empty()) return "system without numbers";
    if (report.rowCount != report.rows.size()) return "rows kept and counted differ";
    std::vector<LottoRow> again;
    readReportRows(bytes, report, [&](const LottoRow& row) { again.push_back(row); });
    if (again != report.rows) return "rows read again differ";
  }
  if (r.ok() && before != length) return "bytes left over without a fault";
  if (!r.ok() && r.faultLine < 1) return "fault without a line";
  return "";
}
