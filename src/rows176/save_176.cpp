#include "rows176/save_176.h"

#include "core/base/lotto_row.h"
#include "frame/line_input.h"
#include "frame/report_name.h"
#include "frame/screen_kit.h"
#include "rows176/expand_176.h"
#include "state/directories.h"
#include "state/program_error.h"
#include "state/tables.h"
#include "state/text_files.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace rows176 {

using namespace colours;

namespace {

constexpr int kNameRow = 19, kNameLabelColumn = 54, kPromptColumn = 60;
// The name is typed from column 62 up to the right edge of the question box (column 75).
constexpr int kNameLength = 14;

constexpr const char* kCrLf = "\r\n";

void appendRowLine(std::string& out, const Program& p, int n) {
  const auto& row = at(p.run.rowTable, listedRow(n));
  out += " " + std::to_string(n) + " :";
  for (int c = 1; c <= kRowNumbers; ++c) out += "\t " + std::to_string(at(row, c)) + " ";
  out += kCrLf;
}

// The name over the Ja/Nein line of the question box, as typed.
std::string askReportName(Program& p) {
  printAt(p, kNameRow, kNameLabelColumn, kGrey, kBlack, " Name                 ");
  showStatusLine(p, kStatusEnterName);
  printAt(p, kNameRow, kPromptColumn, kGrey, kBlack, "? ");
  return readLine(p, kNameLength);
}

}  // namespace

std::string report176Text(const Program& p) {
  std::string out = kCrLf;
  out += "***************  176 LOTTOREIHEN  *****************";
  out += kCrLf;
  for (int k = 1; k <= kRowBlocks; ++k) {
    out += kCrLf;
    if (k == 7) out += kCrLf;
    for (int line = 1; line <= kRowBlockLines; ++line) appendRowLine(out, p, (k - 1) * kRowBlockLines + line);
  }
  out += kCrLf;
  return out;
}

void save176Rows(Program& p) {
  const std::string report = report176Text(p);
  int failure = 0;
  std::string reason;
  bool opened = false;
  try {
    ReportFile file = openNamedReport(p, SaveState::kRows176Report, askReportName);
    opened = true;
    // The whole report goes out in one write: on failure the file is cut back to its old end.
    file.write(report);
    file.close();
  } catch (const ProgramError& e) {
    // A missing report directory is the error handler's (it ends the run).
    if (!opened && e.number == errors::kPathNotFound) throw;
    failure = e.number;
    if (e.number == errors::kFileInUse) reason = e.subject;
  }
  changeDirectory(p, p.draw.drawDirectory);
  p.save.activeSave = 0;
  if (failure != 0)
    showFault(p, reason.empty() ? std::string("Schreibfehler - die 176 Reihen wurden nicht gespeichert")
                                : "176 Reihen nicht gespeichert : " + reason);
}

}  // namespace rows176
