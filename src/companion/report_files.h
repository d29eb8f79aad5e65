#pragma once
// Reports of the report directory <C>/quintob2/erfindung, as the companion reads them.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "companion/run_context.h"
#include "core/systems/report_reader.h"
#include "host/drive_lock.h"

namespace companion {

struct StoredReports {
  std::filesystem::path path;
  std::string bytes;
  core::ReportReading reading;
};

// The report NAME of the report directory, read and parsed; with ReportRows::Counted the rows
// are counted, not kept (readReportRows reads those of one report). A missing directory or file, or
// a name that is no plain file name, is a ToolError (a missing file the ReportNotFound among them).
StoredReports readStoredReports(const std::filesystem::path& driveC, const std::string& name,
                                core::ReportRows rows = core::ReportRows::Kept);

// Report `number` (from 1) of the file; 0 takes the last. A number out of range, or a file that
// is not the program's report form up to that report, is a ToolError.
const core::SystemReport& chooseReport(const StoredReports& file, int number);

// The drive's lock could not be had: the line that says so (the file, or how long was waited).
std::string driveLockRefusal(const host::DriveLock& lock, const std::filesystem::path& programDir,
                             std::chrono::milliseconds waited);

// Whether a report may be appended to NAME: a name the program would take, and a file that
// is the program's report form (or empty, or not there yet). A ToolError says why not.
void checkReportToAppend(const ToolRun& run, const std::string& name);

// Appends `text`, one whole report in the program's report form, to the report NAME of the
// report directory, holding the drive's lock (the program may be saving to it) with the
// ending signals held back: the file must still be the program's report form, or not there;
// the report counts only once all of it is written, and a failed append leaves the file as it
// was (a file it made is removed). Refusals are ToolErrors, a file that cannot be written or a
// lock held too long ToolFailures. Returns the report's path.
std::filesystem::path appendReport(const ToolRun& run, const std::string& name, std::string_view text);

// Code page 437 text with CR LF as UTF-8 with LF; tabs stay, the file ends at its 1Ah byte.
std::string reportAsUtf8(std::string_view bytes);

}  // namespace companion
