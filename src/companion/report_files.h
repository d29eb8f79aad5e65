#pragma once
// Reports of the report directory <C>/quintob2/erfindung, as the companion reads them.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/systems/report_reader.h"

namespace companion {

struct StoredReports {
  std::filesystem::path path;
  std::string bytes;
  core::ReportReading reading;
};

// The report NAME of the report directory, read and parsed; with ReportRows::Counted the rows
// are counted, not kept (readReportRows reads those of one report). A missing directory or file, or
// a name that is no plain file name, is a ToolError.
StoredReports readStoredReports(const std::filesystem::path& driveC, const std::string& name,
                                core::ReportRows rows = core::ReportRows::Kept);

// Report `number` (from 1) of the file; 0 takes the last. A number out of range, or a file that
// is not the program's report form up to that report, is a ToolError.
const core::SystemReport& chooseReport(const StoredReports& file, int number);

// Code page 437 text with CR LF as UTF-8 with LF; tabs stay, the file ends at its 1Ah byte.
std::string reportAsUtf8(std::string_view bytes);

}  // namespace companion
