#include "companion/system_choice.h"

#include "companion/report_files.h"
#include "companion/tool.h"
#include "core/rows176_system.h"
#include "core/system_analysis.h"

const char* const kSystemChoiceHelp =
    "Das System ist ein gespeicherter Bericht des Programms (NAME im Berichtsverzeichnis "
    "quintob2/erfindung: Vollsystem, Sparsystem oder 176 Reihen; bei mehreren Berichten in einer "
    "Datei wählt --bericht N einen, sonst gilt der letzte) oder das 176-Reihen-System einer "
    "Version (--reihen176 1...999, wie Autodefinieren).";

std::shared_ptr<SystemChoice> declareSystemChoice(CLI::App& command) {
  auto choice = std::make_shared<SystemChoice>();
  command.add_option("NAME", choice->reportName, "Bericht im Berichtsverzeichnis");
  command.add_option("--bericht", choice->reportNumber, "Nummer des Berichts in der Datei (Standard: der letzte)")
      ->option_text("N");
  command.add_option("--reihen176", choice->version176, "das 176-Reihen-System dieser Version (1...999)")
      ->option_text("VERSION");
  return choice;
}

namespace {

std::string describeReport(const std::string& name, int number, int count, const SystemReport& r) {
  std::string text = "Bericht \"" + name + "\"";
  if (count > 1) text += " (" + std::to_string(number) + " von " + std::to_string(count) + ")";
  text += ": " + std::string(reportKindName(r.kind)) + ", " + std::to_string(r.rows.size()) + " Reihen";
  if (!r.systemNumbers.empty()) text += " aus " + std::to_string(r.systemNumbers.size()) + " Systemzahlen";
  if (static_cast<std::size_t>(r.statedRows) != r.rows.size())
    text += " (Kopf nennt " + std::to_string(r.statedRows) + ")";
  return text;
}

}  // namespace

ChosenSystem loadSystem(const SystemChoice& choice, const std::filesystem::path& driveC) {
  const bool byReport = !choice.reportName.empty();
  const bool by176 = choice.version176.has_value();
  if (byReport + by176 != 1) throw ToolError("genau ein System angeben: NAME eines Berichts oder --reihen176 VERSION");
  if (!byReport && choice.reportNumber) throw ToolError("--bericht gilt nur mit dem NAME eines Berichts");
  ChosenSystem system;
  if (by176) {
    const int version = *choice.version176;
    if (version < kLowestLayoutVersion || version > kHighestLayoutVersion)
      throw ToolError("--reihen176: Version " + std::to_string(version) + " liegt nicht in 1...999");
    const Rows176 rows = listed176Rows(version);
    system.rows.assign(rows.begin(), rows.end());
    system.description = "176-Reihen-System Version " + std::to_string(version);
    return system;
  }
  const int asked = choice.reportNumber.value_or(0);
  if (choice.reportNumber && asked < 1) throw ToolError("--bericht: keine Berichtsnummer: " + std::to_string(asked));
  const StoredReports file = readStoredReports(driveC, choice.reportName);
  const SystemReport& report = chooseReport(file, asked);
  if (report.rows.empty()) throw ToolError("der Bericht enthält keine Reihe: " + file.path.string());
  const int count = static_cast<int>(file.reading.reports.size());
  const int number = asked == 0 ? count : asked;
  system.description = describeReport(choice.reportName, number, count, report);
  system.rows = report.rows;
  return system;
}
