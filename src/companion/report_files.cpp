#include "companion/report_files.h"

#include "companion/tool.h"
#include "console/cp437.h"
#include "core/base/dos_text.h"
#include "core/base/input_quote.h"
#include "host/drives.h"
#include "host/read_file.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

constexpr const char* kReportDirectory = "erfindung";

bool plainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

StoredReports readStoredReports(const fs::path& driveC, const std::string& name, ReportRows rows) {
  if (!plainFileName(name))
    throw ToolError("kein Berichtsname: \"" + quotedInput(name) + "\" (nur der Name im Berichtsverzeichnis)");
  const fs::path dir = programDirectory(driveC) / kReportDirectory;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ToolError("Berichtsverzeichnis nicht gefunden: " + dir.string());
  StoredReports file;
  file.path = dir / name;
  // Like the program, never through a symbolic link.
  if (std::error_code failure = readRegularFile(file.path, file.bytes, true)) {
    if (failure == std::errc::no_such_file_or_directory)
      throw ToolError("Bericht nicht gefunden: " + file.path.string());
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
