// bericht: a report of the report directory as UTF-8 text with LF line ends.
#include <memory>
#include <optional>

#include "companion/command_table.h"
#include "companion/services/system_analyses.h"

using namespace core;

namespace companion {

namespace {

struct BerichtOptions {
  std::string name;
  std::optional<int> number;
};

void showReport(ToolRun& run, const BerichtOptions& o) { run.out << storedReportText(run.driveC, o.name, o.number); }

}  // namespace

void declareBericht(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<BerichtOptions>();
  command.add_option("NAME", o->name, "Bericht im Berichtsverzeichnis quintob2/erfindung")->required();
  command.add_option("N", o->number, "nur den N-ten der angehängten Berichte (ab 1)");
  command.footer(
      "Gibt einen Bericht des Programms (Codepage 437, Zeilenenden CR LF) als UTF-8 mit LF aus, "
      "etwa für less. Ohne N die ganze Datei mit allen angehängten Berichten, mit N nur den "
      "N-ten. Ein Bericht ohne das Werkzeug: iconv -f cp437 -t utf-8 DATEI. Schreibt nichts.");
  command.callback([&run, o] { showReport(run, *o); });
}

}  // namespace companion
