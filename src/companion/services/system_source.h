#pragma once
// The system an analysis reads, from what the command was given: a report of the report
// directory, a full or reduced system of given numbers with the FILTER limits, the 176-row
// system of a version, or a plain file of rows. No command line here: the analysing commands
// declare the choice (system_choice.h) and pass it in.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/lotto_row.h"
#include "core/systems/row_stream.h"
#include "core/systems/system_analysis.h"

namespace companion {

struct SystemChoice {
  std::string reportName;
  std::optional<int> reportNumber;  // unset: the last report of the file
  std::optional<int> version176;
  // --zahlen and the limits of FILTER options 2-5 as typed; unset limits take the top of their
  // range, as saving the set in FILTER option 1 does.
  std::string numbers;
  std::string decades, endDigits;
  std::optional<int> even, odd, low, high;
  std::optional<int> reducedVersion;
  std::string rowFile;  // --reihen: a plain text file of rows
};

// A system as the analyses read it: its rows as a stream (read again for each pass, never
// kept whole) and one German line naming it. Every source of systems (a report, the 176 rows,
// --zahlen) makes one of these; a new source is one more function that does.
struct ChosenSystem {
  std::string description;  // one German line naming the system
  core::RowStream rows;
  std::uint64_t rowCount = 0;
  std::vector<int> pool;  // the numbers the rows may use, where the source knows them (else read from the rows)
  // Set when the rows are every six of these numbers once: the analyses count instead of reading.
  std::optional<std::vector<int>> fullSystemOf;
};

// The tables every analysis of the system reads, built once; `told` (may be null) hears the
// share done of a long build.
core::SystemTables systemTables(const ChosenSystem& system, const std::function<void(double)>& told);

// The rows of the chosen system. Wrong use or a bad report is a ToolError.
ChosenSystem loadSystem(const SystemChoice& choice, const std::filesystem::path& driveC);

// The rows of --zahlen: the program's engine over the numbers with the limits, or the rows its
// reduced system keeps. Bad numbers or limits are a ToolError.
ChosenSystem numberSystem(const SystemChoice& choice);

// The rows of a plain text file (--reihen): one row per line; a line that is no row is a
// ToolError naming its number.
std::vector<core::LottoRow> rowsOfFile(const std::string& file);

}  // namespace companion
