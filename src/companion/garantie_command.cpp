// garantie: the guarantee matrix of a system, and on request its holes. Results on standard
// output; the progress of a long build on standard error.
#include <memory>

#include "companion/command_table.h"
#include "companion/guarantee_table.h"
#include "companion/progress.h"
#include "companion/services/system_analyses.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

namespace {

constexpr std::size_t kDefaultHolesListed = 10;

struct GarantieOptions {
  std::shared_ptr<SystemChoice> system;
  std::string holes;  // "T wenn M"
  std::size_t first = kDefaultHolesListed;
  bool csv = false;
};

void printHoles(ToolRun& run, const GuaranteeAnalysis& a, const GarantieOptions& o, const HolesAsked& asked) {
  const Holes& holes = a.holes;
  if (o.csv) {
    TextTable table;
    table.csvHeader = {"nr", "zahlen", "luecken_gesamt"};
    for (std::size_t i = 0; i < holes.first.size(); ++i)
      table.rows.push_back(
          {textCell(std::to_string(i + 1)), textCell(numbersText(holes.first[i])), countCell(holes.count)});
    printTable(run.out, table, true);
    return;
  }
  run.out << "\nLücken von \"" << guaranteeText(asked.t, asked.m) << "\": " << groupedCount(holes.count) << " von "
          << groupedCount(binomial(static_cast<int>(a.pool.size()), asked.m)) << " Fällen ohne eine Reihe mit "
          << asked.t << " Richtigen";
  if (holes.count == 0) {
    run.out << "\n";
    return;
  }
  run.out << (holes.first.size() < holes.count ? ", die ersten " + std::to_string(holes.first.size()) : "") << ":\n";
  for (const auto& set : holes.first) run.out << "  " << numbersText(set) << "\n";
}

void showGuarantees(ToolRun& run, const GarantieOptions& o) {
  GuaranteeQuestion question;
  if (!o.holes.empty()) question.holes = holesAsked(o.holes);
  question.firstHoles = o.first;
  const HolesAsked& asked = question.holes;
  // CSV with holes is the list of holes alone.
  question.matrix = !(o.csv && asked.t != 0);
  ProgressLine progress(run, "rechnet");
  const GuaranteeAnalysis a = analyseGuarantees(*o.system, run.driveC, question, progress.sink());
  if (!question.matrix) {
    printHoles(run, a, o, asked);
    return;
  }
  if (!o.csv) {
    run.out << "System: " << a.description << "\n";
    run.out << "Zahlen der Reihen: " << a.pool.size()
            << (a.pool.size() == kHighestNumber ? " (alle)" : " (" + numbersText(a.pool) + ")") << "\n\n";
    run.out << "Anteil der Fälle (m der Zahlen gezogen), in denen eine Reihe mindestens t Richtige hat:\n";
  }
  printTable(run.out, matrixTable(a.matrix), o.csv);
  if (asked.t != 0) printHoles(run, a, o, asked);
}

}  // namespace

void declareGarantie(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<GarantieOptions>();
  o->system = declareSystemChoice(command);
  command.add_option("--luecken", o->holes, "die Fälle ohne Garantie auflisten, etwa \"4 wenn 5\"")
      ->option_text("\"T wenn M\"");
  command.add_option("--erste", o->first, "so viele Lücken auflisten (Standard 10)")
      ->option_text("N")
      ->check(CLI::Validator(
          [](const std::string& value) { return value.starts_with("-") ? "keine negative Zahl erlaubt" : ""; }, ""));
  addCsvFlag(command, o->csv);
  command.footer(
      std::string("Für m = 3...6 gezogene Zahlen unter den Zahlen, die die Reihen des Systems spielen, und t = 2...6 "
                  "Richtige: der "
                  "Anteil der möglichen m-Zahlen-Auswahlen, bei denen eine Reihe mindestens t davon enthält, "
                  "und die Garantie \"t wenn m\", wo er 100 % ist. --luecken nennt die Auswahlen ohne eine "
                  "solche Reihe: ihre Zahl und die ersten N. ") +
      kSystemChoiceHelp + " Schreibt nichts.");
  command.callback([&run, o] { showGuarantees(run, *o); });
}

}  // namespace companion
