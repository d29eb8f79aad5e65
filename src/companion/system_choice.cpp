#include "companion/system_choice.h"

#include "companion/progress.h"

using namespace core;

namespace companion {

const char* const kSystemChoiceHelp =
    "Das System ist ein gespeicherter Bericht des Programms (NAME im Berichtsverzeichnis "
    "quintob2/erfindung: Vollsystem, Sparsystem, 176 Reihen oder ein Garantiesystem von "
    "verkuerzen; bei mehreren Berichten in einer Datei wählt --bericht N einen, sonst gilt der "
    "letzte), ein Vollsystem aus 8 bis 49 Zahlen "
    "(--zahlen 3,7,12,...) mit den Filterwerten des FILTER-Menüs (--zehner, --gerade, "
    "--ungerade, --endziffern, --tief, --hoch; ohne Angabe der Höchstwert, wie nach dem "
    "Speichern der Systemzahlen), dessen Sparsystem (--version 1...8) oder das "
    "176-Reihen-System einer Version (--reihen176 1...999, wie Autodefinieren) oder eine "
    "Textdatei mit einer Reihe je Zeile (--reihen DATEI: sechs Zahlen, getrennt durch Leerzeichen, "
    "Kommas oder Semikolons; Zeilen ohne Ziffer zählen nicht; die Zahlen des Systems sind die "
    "Zahlen seiner Reihen).";

std::shared_ptr<SystemChoice> declareSystemChoice(CLI::App& command) {
  auto choice = std::make_shared<SystemChoice>();
  command.add_option("NAME", choice->reportName, "Bericht im Berichtsverzeichnis");
  command.add_option("--bericht", choice->reportNumber, "welcher Bericht der Datei (Standard: der letzte)")
      ->option_text("N");
  command.add_option("--zahlen", choice->numbers, "Vollsystem aus diesen 8 bis 49 Zahlen")->option_text("Z1,Z2,...");
  command.add_option("--zehner", choice->decades, "je Zehner 1-9, 10-19, ... höchstens so viele")
      ->option_text("W0,...,W4");
  command.add_option("--gerade", choice->even, "Filter: höchstens so viele gerade Zahlen je Reihe")->option_text("W");
  command.add_option("--ungerade", choice->odd, "Filter: höchstens so viele ungerade Zahlen je Reihe")
      ->option_text("W");
  command.add_option("--endziffern", choice->endDigits, "je Endziffer 0...9 höchstens so viele")
      ->option_text("W0,...,W9");
  command.add_option("--tief", choice->low, "Filter: höchstens so viele Zahlen aus 1-24 je Reihe")->option_text("W");
  command.add_option("--hoch", choice->high, "Filter: höchstens so viele Zahlen aus 25-49 je Reihe")->option_text("W");
  command.add_option("--version", choice->reducedVersion, "das Sparsystem dieser Version (1...8) der --zahlen")
      ->option_text("V");
  command.add_option("--reihen176", choice->version176, "das 176-Reihen-System dieser Version (1...999)")
      ->option_text("VERSION");
  command.add_option("--reihen", choice->rowFile, "Textdatei mit einer Reihe je Zeile")->option_text("DATEI");
  return choice;
}

SystemTables tablesOf(const ChosenSystem& system, ToolRun& run) {
  if (system.fullSystemOf) return systemTables(system, nullptr);
  ProgressLine progress(run, "rechnet");
  return systemTables(system, progress.sink());
}

}  // namespace companion
