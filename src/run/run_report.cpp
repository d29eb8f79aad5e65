#include "run/run_report.h"

#include <algorithm>

#include "core/systems/report_form.h"

#include "frame/line_input.h"
#include "frame/report_name.h"
#include "frame/screen_kit.h"
#include "state/directories.h"
#include "state/program_error.h"
#include "state/tables.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;

namespace run {

namespace {

constexpr BoxGeometry kNameBox{15, 25, 17, 25};
constexpr int kNameRow = 16, kNameColumn = 27;
// The name is typed from column 35 up to the right edge of the name box (column 50).
constexpr int kLongestName = 16;
constexpr const char* kIncompleteReport = "Schreibfehler : Bericht nur unvollständig gespeichert";
constexpr const char* kReportNotSaved = "Schreibfehler : Bericht nicht gespeichert";
constexpr const char* kReportNotSavedBecause = "Bericht nicht gespeichert : ";

// The name box, drawn again whenever the name is asked again.
std::string askSystemReportName(Program& p) {
  showStatusLine(p, kStatusEmpty);
  drawMenuBox(p, kNameBox);
  printAt(p, kNameRow, kNameColumn, "NAME: ? ");
  return reportNameOf(readLine(p, kLongestName));
}

}  // namespace

std::string reportNameOf(const std::string& typed) {
  std::size_t start = typed.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  if (typed[start] == '"') {
    std::size_t end = typed.find('"', start + 1);
    return typed.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  }
  return typed.substr(start, typed.find(',', start) - start);
}

std::string saveHeaderText(const Program& p) {
  const NumberSet& s = p.set;
  const ProbabilityValues& v = p.values;
  const SaveState& save = p.save;
  ReportHeader h;
  for (int k = 1; k <= s.systemNumberCount; ++k) h.numbers.push_back(at(s.workNumbers, k));
  h.fullRows = s.fullRowCount;
  h.systemLabel = save.systemLabel;
  h.savedRows = save.savedRowCount;
  h.guarantee = "6 zu " + save.guaranteeText + " %";
  h.even = v.evenValue;
  h.odd = v.oddValue;
  h.low = v.lowValue;
  h.high = v.highValue;
  std::copy_n(v.decadeValue.begin(), h.decades.size(), h.decades.begin());
  std::copy_n(v.endDigitValue.begin(), h.endDigits.size(), h.endDigits.begin());
  h.runTitle = save.runTitle;
  return reportHeaderText(h);
}

void writeSaveHeader(Program& p) {
  p.save.file = openNamedReport(p, SaveState::kSystemReport, askSystemReportName);
  p.save.file.write(saveHeaderText(p));
}

void writeReport(Program& p, RunOutcome (*writingRun)(Program&, PageSink&)) {
  // The header goes out whole or not at all: until it is written, nothing of the report is
  // in the file.
  bool complete = true, headerWritten = false;
  std::string refusal;  // why nothing was saved, where the report could not be had
  try {
    writeSaveHeader(p);
    headerWritten = true;
    p.run.showRows = 1;
    ReportWriter report;
    writingRun(p, report);
  } catch (const ProgramError& e) {
    // A missing report directory is the handler's (it ends the run); a report that could not
    // be opened (no permission, disk full) is a save that did not happen.
    if (e.number == errors::kPathNotFound && !p.save.file.isOpen()) throw;
    // The companion holds the drive (or its lock file is unusable): nothing of the report written.
    if (e.number == errors::kFileInUse) refusal = kReportNotSavedBecause + e.subject;
    complete = false;
  }
  try {
    p.save.file.close();
  } catch (const ProgramError&) {
    complete = false;
  }
  changeDirectory(p, p.draw.drawDirectory);
  if (!complete) {
    p.save.activeSave = 0;
    showFault(p, headerWritten ? kIncompleteReport : !refusal.empty() ? refusal : kReportNotSaved);
    return;
  }
  eraseBox(p, kNameBox);
  showStatusLine(p, kStatusMainMenu);
  waitKey(p);
  p.save.activeSave = 0;
}

}  // namespace run
