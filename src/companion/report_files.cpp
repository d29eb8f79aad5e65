#include "companion/report_files.h"

#include <cerrno>

#include "companion/tool_errors.h"
#include "console/cp437.h"
#include "core/base/dos_text.h"
#include "core/base/input_quote.h"
#include "host/append_text.h"
#include "host/drives.h"
#include "host/error_text.h"
#include "host/file_names.h"
#include "host/read_file.h"
#include "host/signals_held.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

constexpr const char* kReportDirectory = "erfindung";

void checkReportName(const std::string& name) {
  if (!isPlainFileName(name))
    throw ToolError("kein Berichtsname: \"" + quotedInput(name) + "\" (nur der Name im Berichtsverzeichnis)");
}

fs::path reportDirectory(const fs::path& driveC) {
  fs::path dir = programDirectory(driveC) / kReportDirectory;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ToolError("Berichtsverzeichnis nicht gefunden: " + dir.string());
  return dir;
}

}  // namespace

StoredReports readStoredReports(const fs::path& driveC, const std::string& name, ReportRows rows) {
  checkReportName(name);
  const fs::path dir = reportDirectory(driveC);
  StoredReports file;
  file.path = dir / name;
  // Like the program, never through a symbolic link.
  if (std::error_code failure = readRegularFile(file.path, file.bytes, true)) {
    if (failure == std::errc::no_such_file_or_directory)
      throw ReportNotFound("Bericht nicht gefunden: " + file.path.string());
    throw ToolError("Bericht nicht lesbar: " + file.path.string() + " (" + reasonText(failure) + ")");
  }
  file.reading = readReports(file.bytes, rows);
  return file;
}

const SystemReport& chooseReport(const StoredReports& file, int number) {
  const auto& reports = file.reading.reports;
  const int count = static_cast<int>(reports.size());
  if (number > 0 && number <= count) return reports[static_cast<std::size_t>(number - 1)];
  if (!file.reading.ok())
    throw ToolError(file.path.string() + ": Zeile " + std::to_string(file.reading.faultLine) + ": " +
                    file.reading.fault);
  if (number == 0) return reports.back();
  throw ToolError("Bericht " + std::to_string(number) + " gibt es nicht: " + file.path.filename().string() +
                  " enthält " + (count == 1 ? "einen Bericht" : std::to_string(count) + " Berichte"));
}

namespace {

std::string reportToAppendRefusal(const fs::path& path) {
  std::string bytes;
  if (std::error_code failure = readRegularFile(path, bytes, true)) {
    if (failure == std::errc::no_such_file_or_directory) return {};
    return "Bericht nicht lesbar: " + path.string() + " (" + reasonText(failure) + ")";
  }
  // A file without text (before its end-of-file mark) takes a first report.
  if (bytes.find_first_not_of(kEndOfFileMark) == std::string::npos || bytes.front() == kEndOfFileMark) return {};
  const ReportReading reading = readReports(bytes, ReportRows::Counted);
  if (reading.ok()) return {};
  return path.string() + ": Zeile " + std::to_string(reading.faultLine) + ": " + reading.fault;
}

}  // namespace

void checkReportToAppend(const ToolRun& run, const std::string& name) {
  checkReportName(name);
  if (const std::string refused = reportToAppendRefusal(reportDirectory(run.driveC) / name); !refused.empty())
    throw ToolError("--speichern: " + refused);
}

std::string driveLockRefusal(const DriveLock& lock, const fs::path& programDir, std::chrono::milliseconds waited) {
  const std::string file = driveLockFile(programDir).string();
  if (lock.failure.value() == EWOULDBLOCK)
    return "Laufwerk gesperrt: " + file + " nach " + std::to_string(waited.count() / 1000) +
           " s noch in Benutzung (Programm speichert gerade?)";
  return "Sperrdatei " + file + ": " + reasonText(lock.failure);
}

fs::path appendReport(const ToolRun& run, const std::string& name, std::string_view text) {
  checkReportName(name);
  const fs::path dir = reportDirectory(run.driveC);
  fs::path path = dir / name;
  const fs::path program = programDirectory(run.driveC);
  const DriveLock lock = lockDrive(program, run.lockPatience);
  if (!lock) throw ToolFailure("nicht gespeichert: " + driveLockRefusal(lock, program, run.lockPatience));
  // What the program saved meanwhile is read again under the lock.
  if (const std::string refused = reportToAppendRefusal(path); !refused.empty())
    throw ToolFailure("nicht gespeichert: " + refused);
  const SignalsHeld held;
  std::error_code failure;
  TextAppend append = TextAppend::open(dir, name, failure);
  if (!failure) failure = append.write(text);
  if (!failure) failure = append.commit();
  if (failure) throw ToolFailure("nicht gespeichert: " + path.string() + " (" + reasonText(failure) + ")");
  return path;
}

std::string reportAsUtf8(std::string_view bytes) {
  const std::size_t mark = bytes.find(kEndOfFileMark);
  if (mark != std::string_view::npos) bytes = bytes.substr(0, mark);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (c == '\n' || c == '\t')
      out += c;
    else
      out += cp437::utf8Of(cp437::toUnicode(static_cast<std::uint8_t>(c)));
  }
  return out;
}

}  // namespace companion
