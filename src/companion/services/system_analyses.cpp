/*
 * Turns a command's choice of system into finished values for its renderer. Both analyses take the
 * same path: loadSystem checks the choice and gives a row stream, systemTables builds the tables
 * from it, and the answers are read from those tables. The text of a stored report bypasses this
 * path and is cut straight from the bytes of the report file.
 */
#include "companion/services/system_analyses.h"

#include <regex>

#include "companion/report_files.h"
#include "companion/tool_errors.h"

using namespace core;

namespace companion {

HolesAsked holesAsked(const std::string& text) {
  static const std::regex form(R"(\s*([0-9]+)\s*wenn\s*([0-9]+)\s*)");
  std::smatch match;
  // The length is tested before std::stoi runs, so a long string of digits ends in the error below
  // and not in an overflow.
  if (std::regex_match(text, match, form) && match[1].length() <= 2 && match[2].length() <= 2) {
    const int t = std::stoi(match[1].str()), m = std::stoi(match[2].str());
    // "4 wenn 5" passes; "5 wenn 4" and "2 wenn 2" fall through to the error.
    if (t >= kLowestHits && t <= m && m >= kLowestDrawn && m <= kDrawSize) return {t, m};
  }
  throw ToolError("--luecken: \"" + text +
                  "\" ist nicht \"T wenn M\" mit 2 <= T <= M, 3 <= M <= 6 (etwa \"4 wenn 5\")");
}

GuaranteeAnalysis analyseGuarantees(const SystemChoice& choice, const std::filesystem::path& driveC,
                                    const GuaranteeQuestion& question, const ShareTold& told) {
  const ChosenSystem system = loadSystem(choice, driveC);
  const SystemTables tables = systemTables(system, system.fullSystemOf ? nullptr : told);
  GuaranteeAnalysis analysis;
  analysis.description = system.description;
  analysis.pool = tables.pool();
  const HolesAsked& asked = question.holes;
  const int poolSize = static_cast<int>(analysis.pool.size());
  // This has to wait for the tables, since some sources do not know their pool until the rows have
  // been read.
  if (asked.t != 0 && asked.m > poolSize)
    throw ToolError("--luecken: " + std::to_string(asked.m) + " gezogene Zahlen, das System hat nur " +
                    std::to_string(poolSize));
  if (question.matrix) analysis.matrix = tables.guarantees();
  if (asked.t != 0) analysis.holes = tables.holes(asked.m, asked.t, question.firstHoles);
  return analysis;
}

DistributionAnalysis analyseDistribution(const SystemChoice& choice, const std::filesystem::path& driveC,
                                         const ShareTold& told) {
  const ChosenSystem system = loadSystem(choice, driveC);
  return {system.description, systemTables(system, system.fullSystemOf ? nullptr : told).distribution()};
}

std::string storedReportText(const std::filesystem::path& driveC, const std::string& name, std::optional<int> number) {
  if (number && *number < 1) throw ToolError("keine Berichtsnummer: " + std::to_string(*number) + " (ab 1)");
  const StoredReports file = readStoredReports(driveC, name);
  if (!number) return reportAsUtf8(file.bytes);
  // The report's begin and end are offsets into the stored bytes, so the piece is cut out before
  // the conversion to UTF-8, which can change lengths.
  const SystemReport& r = chooseReport(file, *number);
  return reportAsUtf8(std::string_view(file.bytes).substr(r.begin, r.end - r.begin));
}

}  // namespace companion
