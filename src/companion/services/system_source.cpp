/*
 * Makes a row stream with its count and description from whichever source the user chose, and
 * builds the tables of the analyses from it. loadSystem insists on exactly one source and passes
 * the choice to the function for it. The streams are read again on each pass, so each one owns or
 * shares what it needs after its maker has returned. systemTables then reads the stream, or skips
 * the reading when the system is known to be a full one.
 */
#include "companion/services/system_source.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "companion/draw_texts.h"
#include "companion/report_files.h"
#include "companion/text_table.h"
#include "companion/tool_errors.h"
#include "core/systems/row_file.h"
#include "core/systems/rows176_system.h"
#include "core/systems/system_analysis.h"
#include "host/error_text.h"
#include "host/read_file.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

// The position, as in "(2 von 3)", appears for files with several reports. The row count stated in
// the report's head is added when it differs from the rows counted.
std::string describeReport(const std::string& name, int number, int count, const SystemReport& r) {
  std::string text = "Bericht \"" + name + "\"";
  if (count > 1) text += " (" + std::to_string(number) + " von " + std::to_string(count) + ")";
  text += ": " + std::string(reportKindName(r.kind)) + ", " + counted(r.rowCount, "Reihe", "Reihen");
  if (!r.systemNumbers.empty()) text += " aus " + std::to_string(r.systemNumbers.size()) + " Systemzahlen";
  if (static_cast<std::size_t>(r.statedRows) != r.rowCount)
    text += " (Kopf nennt " + groupedCount(static_cast<std::uint64_t>(r.statedRows)) + ")";
  return text;
}

// Report NAME (number `asked`, 0 for the last) of the report directory.
ChosenSystem reportSystem(const SystemChoice& choice, const std::filesystem::path& driveC) {
  const int asked = choice.reportNumber.value_or(0);
  // Inside this function 0 means the last report, so a typed 0 is refused here and does not
  // silently choose that one.
  if (choice.reportNumber && asked < 1) throw ToolError("--bericht: keine Berichtsnummer: " + std::to_string(asked));
  // The stream below reads these bytes after this function has returned. It shares ownership of
  // the file, and the report it refers to relies on that too.
  auto file = std::make_shared<const StoredReports>(readStoredReports(driveC, choice.reportName, ReportRows::Counted));
  const SystemReport& report = chooseReport(*file, asked);
  if (report.rowCount == 0) throw ToolError("der Bericht enthält keine Reihe: " + file->path.string());
  const int count = static_cast<int>(file->reading.reports.size());
  const int number = asked == 0 ? count : asked;
  ChosenSystem system;
  system.description = describeReport(choice.reportName, number, count, report);
  system.rowCount = report.rowCount;
  // The report's rows are read from the file's bytes again on every pass.
  system.rows = [file, &report](const RowSink& sink) {
    RowBatcher batch(sink);
    readReportRows(file->bytes, report, [&](const LottoRow& row) { batch(row); });
    batch.flush();
  };
  return system;
}

// The 176-row system of a version.
ChosenSystem rows176System(int version) {
  if (version < kLowestLayoutVersion || version > kHighestLayoutVersion)
    throw ToolError("--reihen176: Version " + std::to_string(version) + " liegt nicht in 1...999");
  // The table is made once and shared by all copies of the stream, which hands it over whole as a
  // single batch and so needs no batcher.
  auto rows = std::make_shared<const Rows176Table>(listed176Rows(version));
  ChosenSystem system;
  system.description = "176-Reihen-System Version " + std::to_string(version);
  system.rowCount = rows->size();
  system.rows = [rows](const RowSink& sink) { sink(RowBatch(rows->data(), rows->size())); };
  return system;
}

// A row file must be a regular file (a FIFO would hang the reading).
void checkRowFile(const std::string& file) {
  std::error_code ec;
  // A directory is asked for first, so that its message can name that reason.
  if (fs::is_directory(file, ec))
    throw ToolError("--reihen: " + file + " nicht lesbar (" + reasonText({EISDIR, std::generic_category()}) + ")");
  if (!fs::is_regular_file(file, ec)) {
    // The reason is the error of the query where there was one. Otherwise something that exists
    // but is no regular file gives EINVAL, and nothing at that path gives ENOENT.
    const std::error_code failure =
        ec ? ec : std::error_code(fs::exists(file, ec) ? EINVAL : ENOENT, std::generic_category());
    throw ToolError("--reihen: " + file + " nicht lesbar (" + reasonText(failure) + ")");
  }
}

// A plain text file of rows, read line by line on every pass: once here for its faults and its
// count, then by each pass of the analysis.
ChosenSystem rowFileSystem(const std::string& file) {
  checkRowFile(file);
  // Every pass reads the file that the first one counted, or the analysis stops.
  const std::optional<FileStamp> stamp = fileStamp(file);
  // One pass over the file, shared by the count below and by the stream. The stamp is compared
  // before and after the reading, so a change between two passes is caught as well as one in the
  // middle of a pass. It holds copies of the name and the stamp, as the stream outlives this
  // function.
  auto read = [file, stamp](const RowFileSink& row) {
    const auto unchanged = [&] {
      if (fileStamp(file) != stamp)
        throw ToolFailure("--reihen: " + file + " während der Auswertung geändert; keine Auswertung");
    };
    unchanged();
    std::ifstream in(file, std::ios::binary);
    if (!in)
      throw ToolError("--reihen: " + file + " nicht lesbar (" + reasonText({errno, std::generic_category()}) + ")");
    RowFileReading reading = readRowFile(in, row);
    unchanged();
    return reading;
  };
  // The first pass drops the rows and keeps the count and any fault, so a bad line is reported
  // before an analysis has seen a single row.
  const RowFileReading reading = read([](const LottoRow&) {});
  if (!reading.ok())
    throw ToolError("--reihen: " + file + ": Zeile " + std::to_string(reading.faultLine) + ": " + reading.fault);
  if (reading.rowCount == 0) throw ToolError("--reihen: " + file + " enthält keine Reihe");
  ChosenSystem system;
  system.description = "Reihendatei " + file + ", " + counted(reading.rowCount, "Reihe", "Reihen");
  system.rowCount = reading.rowCount;
  system.rows = [read](const RowSink& sink) {
    RowBatcher batch(sink);
    // The fault of this reading is not looked at: the first pass found none, and the stamp ties
    // each later pass to the same file.
    read([&](const LottoRow& row) { batch(row); });
    batch.flush();
  };
  return system;
}

}  // namespace

std::vector<LottoRow> rowsOfFile(const std::string& file) {
  // Only the rows are kept, never the file's text: its lines are read one by one.
  checkRowFile(file);
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw ToolError("--reihen: " + file + " nicht lesbar (" + reasonText({errno, std::generic_category()}) + ")");
  // Without a sink the rows are collected in the reading. The file is read just once here, so no
  // stamp is needed.
  const RowFileReading reading = readRowFile(in, nullptr);
  if (!reading.ok())
    throw ToolError("--reihen: " + file + ": Zeile " + std::to_string(reading.faultLine) + ": " + reading.fault);
  if (reading.rows.empty()) throw ToolError("--reihen: " + file + " enthält keine Reihe");
  return reading.rows;
}

// A full system is counted from its numbers without touching the stream, and `told` hears nothing.
// With no listener or no rows the stream goes in as it is; otherwise it is wrapped so that each
// batch also reports progress.
SystemTables systemTables(const ChosenSystem& system, const std::function<void(double)>& told) {
  if (system.fullSystemOf) return SystemTables::fullSystem(*system.fullSystemOf);
  if (!told || system.rowCount == 0) return SystemTables(system.rows, system.pool, SystemTables::Pool::AtMost);
  // Reading the rows is most of the work: the rows read so far tell the share up to
  // kReadShare, the sweeps after it the rest.
  constexpr double kReadShare = 0.8, kReadDoneAt = 0.5;
  // Without a known pool the rows are read twice, first to find the numbers. For 1,000 rows that
  // makes 2,000 to read, so after 500 of them the share told is 0.8 x 0.25 = 0.2.
  const double toRead = static_cast<double>(system.rowCount) * (system.pool.empty() ? 2 : 1);
  std::uint64_t seen = 0;
  const RowStream counted = [&](const RowSink& sink) {
    system.rows([&](RowBatch batch) {
      sink(batch);
      // Counted after the sink has taken the batch, so the share covers finished work. The minimum
      // below holds it at kReadShare should more rows be read than expected.
      seen += batch.size();
      told(kReadShare * std::min(1.0, static_cast<double>(seen) / toRead));
    });
  };
  return SystemTables(counted, system.pool, SystemTables::Pool::AtMost, [&](double share) {
    // The first half of the builder's own share is left out, since the batches already report it.
    // The second half is stretched over the last fifth: 0.75 becomes 0.8 + 0.2 x 0.25 / 0.5 = 0.9.
    if (share > kReadDoneAt) told(kReadShare + (1 - kReadShare) * (share - kReadDoneAt) / (1 - kReadDoneAt));
  });
}

ChosenSystem loadSystem(const SystemChoice& choice, const std::filesystem::path& driveC) {
  const bool byReport = !choice.reportName.empty();
  const bool by176 = choice.version176.has_value();
  const bool byNumbers = !choice.numbers.empty();
  const bool byFile = !choice.rowFile.empty();
  // Each bool adds 0 or 1, so the sum refuses both no source and more than one.
  if (byReport + by176 + byNumbers + byFile != 1)
    throw ToolError("genau ein System angeben: NAME eines Berichts, --zahlen, --reihen176 oder --reihen");
  if (!byReport && choice.reportNumber) throw ToolError("--bericht gilt nur mit dem NAME eines Berichts");
  // The four optional limits count as given even at 0. Options that belong to another source are
  // refused, because ignoring them would show a result the user did not ask for.
  const bool limitsGiven =
      !choice.decades.empty() || !choice.endDigits.empty() || choice.even || choice.odd || choice.low || choice.high;
  if (!byNumbers && (limitsGiven || choice.reducedVersion))
    throw ToolError("Filterwerte und --version gelten nur mit --zahlen");
  if (byNumbers) return numberSystem(choice);
  if (by176) return rows176System(*choice.version176);
  if (byFile) return rowFileSystem(choice.rowFile);
  return reportSystem(choice, driveC);
}

}  // namespace companion
