// kontrolle: the weekly check in one step: a system against the latest stored draw (or the draw
// of a day), each winning row with its hits, its prize class and what it paid.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companion/command_table.h"
#include "companion/draw_span.h"
#include "companion/draw_texts.h"
#include "companion/money_texts.h"
#include "companion/stored_years.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/base/input_quote.h"
#include "core/history/winnings.h"

using namespace core;

namespace companion {

namespace {

constexpr std::size_t kLineColumns = 80;

struct KontrolleOptions {
  std::shared_ptr<SystemChoice> system;
  std::string drawType = "samstag";
  std::string day;
  PlayerSuperzahl player;
  bool csv = false;
};

// " (an dem Tag: mittwa, --ziehung mittwa)": the other draw types that hold a draw on the day, so
// that a player who checks a Wednesday without --ziehung learns which one to name.
std::string otherTypesHeld(ToolRun& run, DrawType chosen, const DrawDay& day) {
  std::vector<DrawType> others;
  for (DrawType type : kDrawTypes)
    if (type != chosen) others.push_back(type);
  std::string names;
  for (const StoredDraw& d : storedHistory(run, {others}).draws)
    if (d.day && *d.day == day) names += (names.empty() ? "" : " oder ") + std::string(drawTypeName(d.type));
  if (names.empty()) return "";
  return " (an dem Tag: " + names + ", --ziehung " + names.substr(0, names.find(' ')) + ")";
}

// The latest stored draw of the type, or the one held on --datum.
StoredDraw chosenDraw(ToolRun& run, const KontrolleOptions& o) {
  const DrawType type = drawTypeOption(o.drawType);
  const std::optional<DrawBound> on = boundOf(o.day, "--datum");
  if (on && !on->day) throw ToolError("--datum: \"" + quotedInput(o.day) + "\" ist kein Datum TT.MM.JJJJ");
  StoredHistory stored = storedHistory(run, {{type}});
  sortByDay(stored.draws);
  reportProblems(run, stored, true);
  if (stored.draws.empty()) throw ToolError("keine Ziehungen (" + o.drawType + ")");
  if (!on) return stored.draws.back();
  const auto held = std::find_if(stored.draws.begin(), stored.draws.end(),
                                 [&](const StoredDraw& d) { return d.day && *d.day == *on->day; });
  if (held == stored.draws.end())
    throw ToolError("keine Ziehung " + o.drawType + " am " + germanDate(*on->day) + " gespeichert" +
                    otherTypesHeld(run, type, *on->day));
  return *held;
}

std::string paidText(const std::optional<Quota>& paid) {
  if (!paid) return "Betrag unbekannt (keine Quote)";
  if (*paid == 0) return kJackpotText;
  return euroText(*paid);
}

void checkSystem(ToolRun& run, const KontrolleOptions& o) {
  const std::optional<int> superzahl = playerSuperzahl(o.player);
  const ChosenSystem system = loadSystem(*o.system, run.driveC);
  const StoredDraw draw = chosenDraw(run, o);
  const DrawRule rule(draw, superzahl);
  TextTable t;
  t.header = {"Reihe", "Zahlen", "Richtige", "Klasse", "Betrag"};
  // The CSV names apart what the empty amount means: a carried jackpot or a draw without quotas.
  t.csvHeader = {"reihe", "zahlen", "richtige", "gewinnklasse", "betrag_euro", "unbekannt"};
  t.leftAligned = {false, true, false, true, true};
  std::uint64_t index = 0, winning = 0, jackpots = 0, unknown = 0;
  Quota cents = 0;
  system.rows([&](RowBatch batch) {
    for (const LottoRow& row : batch) {
      ++index;
      const std::optional<QuotaClass> won = rule.classOf(row);
      if (!won) continue;
      ++winning;
      const std::optional<Quota> paid = winCents(draw, *won);
      if (!paid)
        ++unknown;
      else if (*paid == 0)
        ++jackpots;
      else
        cents += *paid;
      LottoRow sorted = row;
      std::sort(sorted.begin(), sorted.end());
      t.rows.push_back({countCell(index), textCell(drawText(sorted)), textCell(std::to_string(rule.hits(row))),
                        textCell(prizeClassLabel(*won), std::string(quotaClassName(*won))),
                        textCell(paidText(paid), paid && *paid > 0 ? euroCsv(*paid) : ""),
                        textCell(!paid        ? kNoQuotaText
                                 : *paid == 0 ? kJackpotText
                                              : "")});
    }
  });
  if (rule.superzahlUnknown || rule.zusatzzahlUnknown)
    run.err << kToolName << ": "
            << (rule.superzahlUnknown && rule.zusatzzahlUnknown ? "Superzahl und Zusatzzahl"
                : rule.superzahlUnknown                         ? "Superzahl"
                                                                : "Zusatzzahl")
            << " der Ziehung nicht bekannt: ihre Klassen nicht gezählt\n";
  if (!superzahl && needsSuperzahl(rule.era))
    run.err << kToolName << ": ohne --superzahl oder --losnummer zählt keine Reihe in einer Klasse mit Superzahl\n";
  if (o.csv) {
    printTable(run.out, t, true);
    return;
  }
  Draw sorted = draw.numbers;
  std::sort(sorted.begin(), sorted.end());
  auto known = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("nicht bekannt"); };
  run.out << "System: " << system.description << "\n";
  run.out << wrappedText("Ziehung " + o.drawType + " " + std::to_string(draw.year) + "/" + std::to_string(draw.week) +
                             (draw.day ? " vom " + germanDate(*draw.day) : std::string()) + ": " + drawText(sorted) +
                             ", Superzahl " + known(draw.superzahl) +
                             (draw.zusatzzahl || needsZusatzzahl(rule.era) ? ", Zusatzzahl " + known(draw.zusatzzahl)
                                                                           : std::string()) +
                             (superzahl ? "; eigene Superzahl " + std::to_string(*superzahl) : std::string()),
                         kLineColumns)
          << "\n";
  if (winning == 0) {
    run.out << "Keine Gewinnreihe unter " << counted(index, "Reihe", "Reihen") << ".\n";
    return;
  }
  run.out << "\n";
  printTable(run.out, t, false);
  std::string sum = counted(winning, "Gewinnreihe", "Gewinnreihen") + " unter " + counted(index, "Reihe", "Reihen") +
                    ": " + euroText(cents);
  if (jackpots > 0) sum += ", dazu " + counted(jackpots, "Gewinn", "Gewinne") + " \"" + kJackpotText + "\"";
  if (unknown > 0) sum += ", dazu " + counted(unknown, "Gewinn", "Gewinne") + " ohne bekannte Quote";
  run.out << "\n" << wrappedText(sum, kLineColumns) << "\n";
}

}  // namespace

void declareKontrolle(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<KontrolleOptions>();
  o->system = declareSystemChoice(command);
  declareDrawTypeOption(command, o->drawType);
  command.add_option("--datum", o->day, "die Ziehung dieses Tages (Standard: die neueste)")->option_text("TT.MM.JJJJ");
  declarePlayerSuperzahl(command, o->player);
  addCsvFlag(command, o->csv);
  command.footer(
      std::string("Prüft das System gegen die neueste gespeicherte Ziehung einer Ziehungsart oder die des Tages "
                  "--datum: jede Gewinnreihe mit ihren Richtigen, ihrer Gewinnklasse (der Klassen der Ziehung) "
                  "und dem Betrag aus der Quote der Ziehung, wo ziehungsquoten.csv sie kennt; \"Jackpot, Betrag "
                  "unbekannt\", wo sonst niemand die Klasse gewann. Die eigene Superzahl aus --superzahl oder der "
                  "letzten Ziffer der --losnummer. ") +
      kSystemChoiceHelp + " Schreibt nichts.");
  command.callback([&run, o] { checkSystem(run, *o); });
}

}  // namespace companion
