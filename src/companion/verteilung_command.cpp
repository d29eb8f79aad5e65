// verteilung: a system over every possible draw of 6 of 49, with the odds of its prizes.
// Results on standard output; the progress of a long build on standard error.
#include <memory>

#include "companion/command_table.h"
#include "companion/progress.h"
#include "companion/services/system_analyses.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

namespace {

struct VerteilungOptions {
  std::shared_ptr<SystemChoice> system;
  bool csv = false;
};

std::string hitsText(int h) { return std::to_string(h) + (h == 1 ? " Richtiger" : " Richtige"); }

TextTable bestRowTable(const Distribution& d) {
  TextTable t{{"Beste Reihe", "Ziehungen", "Anteil"}, {}, {}, {true, false, false}};
  for (int h = kDrawSize; h >= 0; --h) {
    const Count n = d.bestRow[static_cast<std::size_t>(h)];
    t.rows.push_back({textCell(hitsText(h)), countCell(n), shareCell(n, d.draws)});
  }
  return t;
}

TextTable winningRowsTable(const Distribution& d) {
  TextTable t{{"Richtige", "Reihen über alle Ziehungen", "je Ziehung"}, {}, {}, {true, false, false}};
  for (int h = kDrawSize; h >= 0; --h) {
    const Count n = d.winningRows[static_cast<std::size_t>(h)];
    t.rows.push_back(
        {textCell(hitsText(h)), countCell(n), decimalCell(static_cast<double>(n) / static_cast<double>(d.draws), 6)});
  }
  return t;
}

std::string prizeClassText(const PrizeClass& c) {
  return "Gewinnklasse " + std::to_string(c.number) + " (" + std::to_string(c.hits) + " Richtige" +
         (c.superzahl ? " + Superzahl" : "") + ")";
}

TextTable oddsTable(const Distribution& d) {
  TextTable t{{"Chance auf", "1 : x"}, {}, {}, {true, false}};
  for (int h = 3; h <= kDrawSize; ++h)
    t.rows.push_back(
        {textCell("mindestens " + std::to_string(h) + " Richtige in einer Reihe"), oddsCell(oddsOfAtLeast(d, h))});
  for (const PrizeClass& c : prizeClasses)
    t.rows.push_back({textCell("höchster Gewinn in " + prizeClassText(c)), oddsCell(oddsOfPrizeClass(d, c.number))});
  t.rows.push_back({textCell("irgendein Gewinn (Klasse 1 bis 9)"), oddsCell(oddsOfAnyPrize(d))});
  return t;
}

// One CSV table for all three parts.
TextTable csvTable(const Distribution& d) {
  TextTable t;
  t.csvHeader = {"art", "wert", "anzahl", "chance_1_zu"};
  for (int h = kDrawSize; h >= 0; --h)
    t.rows.push_back(
        {textCell("beste_reihe"), textCell(std::to_string(h)), countCell(d.bestRow[static_cast<std::size_t>(h)]), {}});
  for (int h = kDrawSize; h >= 0; --h)
    t.rows.push_back({textCell("gewinnreihen"),
                      textCell(std::to_string(h)),
                      countCell(d.winningRows[static_cast<std::size_t>(h)]),
                      {}});
  for (int h = 3; h <= kDrawSize; ++h) {
    const Odds odds = oddsOfAtLeast(d, h);
    t.rows.push_back({textCell("mindestens"), textCell(std::to_string(h)),
                      countCell(static_cast<Count>(odds.denominator)), oddsCell(odds)});
  }
  for (const PrizeClass& c : prizeClasses)
    t.rows.push_back(
        {textCell("gewinnklasse"), textCell(std::to_string(c.number)), {}, oddsCell(oddsOfPrizeClass(d, c.number))});
  t.rows.push_back({textCell("irgendein_gewinn"), {}, {}, oddsCell(oddsOfAnyPrize(d))});
  return t;
}

void showDistribution(ToolRun& run, const VerteilungOptions& o) {
  ProgressLine progress(run, "rechnet");
  const DistributionAnalysis a = analyseDistribution(*o.system, run.driveC, progress.sink());
  const Distribution& d = a.distribution;
  if (o.csv) {
    printTable(run.out, csvTable(d), true);
    return;
  }
  run.out << "System: " << a.description << "\n";
  run.out << "Alle " << groupedCount(d.draws) << " Ziehungen 6 aus 49, je Ziehung die beste Reihe des Systems:\n\n";
  printTable(run.out, bestRowTable(d), false);
  run.out << "\n";
  printTable(run.out, winningRowsTable(d), false);
  run.out << "\nDie Superzahl trifft einen Schein in einer von zehn Ziehungen, für alle seine\n"
             "Reihen zugleich; eine Ziehung zählt in der Klasse des höchsten Gewinns:\n\n";
  printTable(run.out, oddsTable(d), false);
}

}  // namespace

void declareVerteilung(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<VerteilungOptions>();
  o->system = declareSystemChoice(command);
  addCsvFlag(command, o->csv);
  command.footer(
      std::string("Spielt das System gegen alle 13.983.816 möglichen Ziehungen 6 aus 49: wie viele Ziehungen "
                  "eine beste Reihe von 0...6 Richtigen haben, die Gewinnreihen je Trefferzahl über alle "
                  "Ziehungen, die Chance \"1 : x\" auf mindestens 3...6 Richtige und auf den höchsten Gewinn "
                  "in jeder der neun Gewinnklassen (seit 4. Mai 2013; die Superzahl ist eingerechnet). Mit "
                  "--csv eine Tabelle art;wert;anzahl;chance_1_zu: anzahl zählt Ziehungen (beste_reihe, "
                  "mindestens) oder Reihen (gewinnreihen). ") +
      kSystemChoiceHelp + " Schreibt nichts.");
  command.callback([&run, o] { showDistribution(run, *o); });
}

}  // namespace companion
