// garantie: the guarantee matrix of a system, and on request its holes.
#include <memory>
#include <regex>

#include "companion/command_table.h"
#include "companion/guarantee_table.h"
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

// The holes asked for: t hits when m are drawn; t = 0 for none.
struct HolesAsked {
  int t = 0, m = 0;
};

// "4 wenn 5" (or "4wenn5").
HolesAsked holesAsked(const std::string& text, int poolSize) {
  static const std::regex form(R"(\s*([0-9]+)\s*wenn\s*([0-9]+)\s*)");
  std::smatch match;
  if (std::regex_match(text, match, form) && match[1].length() <= 2 && match[2].length() <= 2) {
    const int t = std::stoi(match[1].str()), m = std::stoi(match[2].str());
    if (t >= kLowestHits && t <= m && m >= kLowestDrawn && m <= kDrawSize) {
      if (m > poolSize)
        throw ToolError("--luecken: " + std::to_string(m) + " gezogene Zahlen, das System hat nur " +
                        std::to_string(poolSize));
      return {t, m};
    }
  }
  throw ToolError("--luecken: \"" + text +
                  "\" ist nicht \"T wenn M\" mit 2 <= T <= M, 3 <= M <= 6 (etwa \"4 wenn 5\")");
}

void printHoles(ToolRun& run, const SystemTables& tables, const GarantieOptions& o, int t, int m) {
  const Holes holes = tables.holes(m, t, o.first);
  if (o.csv) {
    TextTable table;
    table.csvHeader = {"nr", "zahlen", "luecken_gesamt"};
    for (std::size_t i = 0; i < holes.first.size(); ++i)
      table.rows.push_back(
          {textCell(std::to_string(i + 1)), textCell(numbersText(holes.first[i])), countCell(holes.count)});
    printTable(run.out, table, true);
    return;
  }
  run.out << "\nLücken von \"" << guaranteeText(t, m) << "\": " << groupedCount(holes.count) << " von "
          << groupedCount(binomial(static_cast<int>(tables.pool().size()), m)) << " Fällen ohne eine Reihe mit " << t
          << " Richtigen";
  if (holes.count == 0) {
    run.out << "\n";
    return;
  }
  run.out << (holes.first.size() < holes.count ? ", die ersten " + std::to_string(holes.first.size()) : "") << ":\n";
  for (const auto& set : holes.first) run.out << "  " << numbersText(set) << "\n";
}

void showGuarantees(ToolRun& run, const GarantieOptions& o) {
  const ChosenSystem system = loadSystem(*o.system, run.driveC);
  const SystemTables tables = tablesOf(system, run);
  const std::vector<int>& pool = tables.pool();
  HolesAsked asked;
  if (!o.holes.empty()) asked = holesAsked(o.holes, static_cast<int>(pool.size()));
  if (o.csv && asked.t != 0) {
    printHoles(run, tables, o, asked.t, asked.m);
    return;
  }
  const GuaranteeMatrix g = tables.guarantees();
  if (!o.csv) {
    run.out << "System: " << system.description << "\n";
    run.out << "Zahlen der Reihen: " << pool.size()
            << (pool.size() == kHighestNumber ? " (alle)" : " (" + numbersText(pool) + ")") << "\n\n";
    run.out << "Anteil der Fälle (m der Zahlen gezogen), in denen eine Reihe mindestens t Richtige hat:\n";
  }
  printTable(run.out, matrixTable(g), o.csv);
  if (asked.t != 0) printHoles(run, tables, o, asked.t, asked.m);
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
