// gewinn: what a system would have won in money over the stored draws of one draw type, by each
// draw's prize classes and quotas, against its stake.
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>

#include "companion/command_table.h"
#include "companion/draw_span.h"
#include "companion/draw_texts.h"
#include "companion/money_texts.h"
#include "companion/progress.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/history/prize_classes.h"
#include "core/history/winnings.h"

using namespace core;

namespace companion {

namespace {

constexpr int kDefaultBest = 5;
constexpr std::size_t kLineColumns = 80;

struct GewinnOptions {
  std::shared_ptr<SystemChoice> system;
  OneTypeSpan span;
  PlayerSuperzahl player;
  std::string fee;
  int best = kDefaultBest;
  bool single = false;
  bool csv = false;
};

// The draws of the span, counted, with their stakes.
struct Result {
  std::vector<StoredDraw> draws;
  std::vector<DrawWinnings> wins;  // one per draw
  std::vector<std::optional<Quota>> stakes;
  std::uint64_t rows = 0;
};

// Totals over the draws.
struct Totals {
  PrizeRows rows{}, jackpotRows{}, unknownRows{};
  PrizeCents cents{};
  Quota won = 0;
  Quota stake = 0, wonWithStake = 0;  // over the draws whose stake is known
  std::size_t drawsWithStake = 0;
  std::size_t zusatzzahlUnknown = 0, superzahlUnknown = 0;
  bool anyDm = false;
  std::array<bool, kQuotaClasses> inSpan{};  // a class some draw's era has
};

Totals totalsOf(const Result& r) {
  Totals t;
  for (std::size_t d = 0; d < r.draws.size(); ++d) {
    const DrawWinnings& w = r.wins[d];
    for (std::size_t c = 0; c < kQuotaClasses; ++c) {
      t.rows[c] += w.rows[c];
      t.jackpotRows[c] += w.jackpotRows[c];
      t.unknownRows[c] += w.unknownRows[c];
      t.cents[c] += w.centsByClass[c];
    }
    for (const PrizeClassRule& rule : prizeClassesOf(r.draws[d].type, DrawDay{r.draws[d].placed}))
      t.inSpan[static_cast<std::size_t>(rule.quotaClass)] = true;
    t.won += w.cents;
    if (r.stakes[d]) {
      t.stake += *r.stakes[d];
      t.wonWithStake += w.cents;
      ++t.drawsWithStake;
    }
    t.zusatzzahlUnknown += w.zusatzzahlUnknown ? 1 : 0;
    t.superzahlUnknown += w.superzahlUnknown ? 1 : 0;
    const auto& q = r.draws[d].quotas;
    t.anyDm = t.anyDm || (w.cents > 0 && q && q->currency == Currency::kDM);
  }
  return t;
}

std::uint64_t sum(const PrizeRows& c) { return std::accumulate(c.begin(), c.end(), std::uint64_t{0}); }

TextTable classTable(const Totals& t) {
  TextTable table;
  table.header = {"Gewinnklasse", "Reihen", "Betrag", "Jackpot", kNoQuotaText};
  table.csvHeader = {"gewinnklasse", "reihen", "betrag_euro", "jackpot_betrag_unbekannt", "ohne_quote"};
  table.leftAligned = {true};
  for (std::size_t c = 0; c < kQuotaClasses; ++c) {
    if (!t.inSpan[c]) continue;
    const std::string label = prizeClassLabel(static_cast<QuotaClass>(c));
    table.rows.push_back({textCell(label, std::string(quotaClassName(static_cast<QuotaClass>(c)))),
                          countCell(t.rows[c]), textCell(euroText(t.cents[c]), euroCsv(t.cents[c])),
                          countCell(t.jackpotRows[c]), countCell(t.unknownRows[c])});
  }
  return table;
}

std::string numbersText(const Draw& numbers) {
  Draw sorted = numbers;
  std::sort(sorted.begin(), sorted.end());
  return drawText(sorted);
}

std::string dayText(const StoredDraw& d) { return d.day ? germanDate(*d.day) : "-"; }
std::string dayCsv(const StoredDraw& d) { return d.day ? isoDate(*d.day) : ""; }

// "1 × 6 + Superzahl: Jackpot, Betrag unbekannt" for the wins whose amount is not known.
std::string unknownText(const DrawWinnings& w) {
  std::string text;
  if (sum(w.jackpotRows) > 0) text = classesText(w.jackpotRows) + ": " + kJackpotText;
  if (sum(w.unknownRows) > 0) text += (text.empty() ? "" : "; ") + classesText(w.unknownRows) + ": " + kNoQuotaText;
  return text;
}

TextTable singleTable(const Result& r, bool csv) {
  TextTable t;
  t.header = {"Datum", "Jahr", "Nr", "Ziehung", "SZ", "ZZ", "Gewinne", "Betrag"};
  t.csvHeader = {"datum",      "jahr",    "nr",          "zahlen",       "superzahl",
                 "zusatzzahl", "gewinne", "betrag_euro", "einsatz_euro", "unbekannt"};
  t.leftAligned = {true, false, false, true, false, false, true, false, true};
  if (!csv) t.header.push_back("Betrag unbekannt");
  for (std::size_t d = 0; d < r.draws.size(); ++d) {
    const StoredDraw& draw = r.draws[d];
    const DrawWinnings& w = r.wins[d];
    auto optionalNumber = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("-"); };
    std::vector<Cell> row = {
        textCell(dayText(draw), dayCsv(draw)),
        textCell(std::to_string(draw.year)),
        textCell(std::to_string(draw.week)),
        textCell(numbersText(draw.numbers)),
        textCell(optionalNumber(draw.superzahl), draw.superzahl ? optionalNumber(draw.superzahl) : ""),
        textCell(optionalNumber(draw.zusatzzahl), draw.zusatzzahl ? optionalNumber(draw.zusatzzahl) : ""),
        textCell(classesText(w.rows)),
        textCell(euroText(w.cents), euroCsv(w.cents))};
    if (csv) row.push_back(textCell(r.stakes[d] ? euroCsv(*r.stakes[d]) : ""));
    row.push_back(textCell(unknownText(w)));
    t.rows.push_back(row);
  }
  return t;
}

// The draws that paid most (the known amounts), then those with a win of unknown amount.
TextTable bestTable(const Result& r, int best) {
  std::vector<std::size_t> order(r.draws.size());
  std::iota(order.begin(), order.end(), 0);
  auto unknown = [&](std::size_t d) { return sum(r.wins[d].jackpotRows) + sum(r.wins[d].unknownRows) > 0; };
  std::erase_if(order, [&](std::size_t d) { return r.wins[d].cents == 0 && !unknown(d); });
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (r.wins[a].cents != r.wins[b].cents) return r.wins[a].cents > r.wins[b].cents;
    return unknown(a) && !unknown(b);
  });
  if (order.size() > static_cast<std::size_t>(best)) order.resize(static_cast<std::size_t>(best));
  TextTable t;
  t.header = {"Datum", "Jahr/Nr", "Betrag", "Gewinne"};
  t.leftAligned = {true, true, false, true};
  for (std::size_t d : order) {
    const StoredDraw& draw = r.draws[d];
    const DrawWinnings& w = r.wins[d];
    std::string wins;
    for (std::size_t c = 0; c < kQuotaClasses; ++c) {
      if (w.rows[c] == 0) continue;
      wins += (wins.empty() ? "" : ", ") + groupedCount(w.rows[c]) + " × " +
              std::string(quotaClassName(static_cast<QuotaClass>(c))) +
              (w.jackpotRows[c] > 0   ? " Jackpot"
               : w.unknownRows[c] > 0 ? " ohne Quote"
                                      : "");
    }
    t.rows.push_back({textCell(dayText(draw)), textCell(std::to_string(draw.year) + "/" + std::to_string(draw.week)),
                      textCell(euroText(r.wins[d].cents)), textCell(wins)});
  }
  return t;
}

// Where the missing quotas and Zusatzzahlen could come from: no source holds those of Mittwoch B.
std::string quotaSourceText(const Result& r) {
  return r.draws.front().type == DrawType::mittwb ? "(von Mittwoch B sind keine Quoten und Zusatzzahlen überliefert)"
                                                  : "(import eines Quotenarchivs bringt sie)";
}

void printNotes(ToolRun& run, const Result& r, const std::optional<int>& superzahl) {
  const Totals t = totalsOf(r);
  if (t.zusatzzahlUnknown > 0)
    run.err << kToolName << ": " << counted(t.zusatzzahlUnknown, "Ziehung", "Ziehungen")
            << " ohne bekannte Zusatzzahl: ihre Klassen mit Zusatzzahl nicht gezählt " << quotaSourceText(r) << "\n";
  if (t.superzahlUnknown > 0)
    run.err << kToolName << ": " << counted(t.superzahlUnknown, "Ziehung", "Ziehungen")
            << " ohne bekannte Superzahl: ihre Klassen mit Superzahl nicht gezählt\n";
  if (!superzahl)
    run.err << kToolName << ": ohne --superzahl oder --losnummer zählt keine Reihe in einer Klasse mit Superzahl\n";
}

void printText(ToolRun& run, const GewinnOptions& o, const ChosenSystem& system, const Result& r,
               const std::optional<int>& superzahl, Quota fee) {
  const Totals t = totalsOf(r);
  run.out << "System: " << system.description << "\n";
  run.out << wrappedText("Gewinn " + o.span.drawType + " " + dayText(r.draws.front()) + " bis " +
                             dayText(r.draws.back()) + ": " + counted(r.draws.size(), "Ziehung", "Ziehungen") + ", " +
                             counted(r.rows, "Reihe", "Reihen") + " je Ziehung" +
                             (superzahl ? ", Superzahl " + std::to_string(*superzahl) : ", ohne Superzahl"),
                         kLineColumns)
          << "\n";
  if (o.single) {
    run.out << "\n";
    printTable(run.out, singleTable(r, false), false);
  }
  run.out << "\nGewinne je Klasse, jede Ziehung mit den Klassen ihrer Zeit:\n";
  printTable(run.out, classTable(t), false);
  run.out << "\n";
  std::string won = "Gewonnen: " + euroText(t.won);
  if (t.anyDm) won += " (DM-Quoten umgerechnet zu 1,95583 DM je Euro)";
  run.out << wrappedText(won, kLineColumns) << "\n";
  const std::uint64_t jackpots = sum(t.jackpotRows), unknown = sum(t.unknownRows);
  if (jackpots > 0)
    run.out << wrappedText("Dazu " + counted(jackpots, "Gewinn", "Gewinne") + " \"" + kJackpotText +
                               "\": in der Klasse hatte sonst niemand gewonnen, die Quote ist 0, der Betrag ging in "
                               "den Jackpot der nächsten Ziehung.",
                           kLineColumns)
            << "\n";
  if (unknown > 0)
    run.out << wrappedText(
                   "Dazu " + counted(unknown, "Gewinn", "Gewinne") + " ohne bekannte Quote " + quotaSourceText(r) + ".",
                   kLineColumns)
            << "\n";
  const std::size_t withoutStake = r.draws.size() - t.drawsWithStake;
  if (t.drawsWithStake == 0) {
    run.out << wrappedText("Einsatz: nicht bekannt, für " + counted(withoutStake, "Ziehung", "Ziehungen") +
                               " vor 2002 kennt das Werkzeug den Preis je Reihe nicht; ohne Einsatz keine Bilanz",
                           kLineColumns)
            << "\n";
  } else {
    std::string stake = "Einsatz: " + euroText(t.stake) + " für " + counted(t.drawsWithStake, "Ziehung", "Ziehungen") +
                        " (0,75 € je Reihe ab 2002, 1,00 € ab 4.5.2013, 1,20 € ab 23.9.2020" +
                        (fee > 0 ? ", dazu " + euroText(fee) + " Gebühr je Ziehung" : std::string()) + ")";
    if (withoutStake > 0)
      stake += "; für " + counted(withoutStake, "Ziehung", "Ziehungen") +
               " vor 2002 kennt das Werkzeug den Preis je Reihe nicht, sie zählen in der Bilanz nicht";
    run.out << wrappedText(stake, kLineColumns) << "\n";
    run.out << wrappedText("Bilanz: " + euroText(t.wonWithStake - t.stake) +
                               (withoutStake > 0 ? " (über die Ziehungen mit Einsatz)" : "") +
                               (jackpots + unknown > 0 ? ", ohne die Gewinne unbekannten Betrags" : ""),
                           kLineColumns)
            << "\n";
  }
  const TextTable best = bestTable(r, o.best);
  if (o.best > 0 && !best.rows.empty()) {
    run.out << "\nDie besten Ziehungen (Jackpot: Betrag unbekannt):\n";
    printTable(run.out, best, false);
  }
}

Result countWinnings(ToolRun& run, const GewinnOptions& o, const ChosenSystem& system,
                     const std::optional<int>& superzahl, Quota fee) {
  std::string span;
  StoredHistory stored = spanDraws(run, o.span, &span);
  if (stored.draws.empty()) throw ToolError("keine Ziehungen (" + o.span.drawType + ")" + span);
  Result r;
  r.draws = std::move(stored.draws);
  WinningsCount count(r.draws, superzahl);
  {
    ProgressLine progress(run, "rechnet");
    const std::function<void(double)> told = progress.sink();
    system.rows([&](RowBatch batch) {
      count.addRows(batch);
      if (told && system.rowCount > 0) told(static_cast<double>(count.rows()) / static_cast<double>(system.rowCount));
    });
  }
  r.rows = count.rows();
  r.wins = count.result();
  for (const StoredDraw& d : r.draws) r.stakes.push_back(stakeCents(d, r.rows, fee));
  return r;
}

void showWinnings(ToolRun& run, const GewinnOptions& o) {
  const std::optional<int> superzahl = playerSuperzahl(o.player);
  const Quota fee = o.fee.empty() ? 0 : centsOf(o.fee, "--gebuehr");
  if (o.best < 0) throw ToolError("--beste: mindestens 0");
  const ChosenSystem system = loadSystem(*o.system, run.driveC);
  const Result r = countWinnings(run, o, system, superzahl, fee);
  if (o.csv)
    printTable(run.out, o.single ? singleTable(r, true) : classTable(totalsOf(r)), true);
  else
    printText(run, o, system, r, superzahl, fee);
  printNotes(run, r, superzahl);
}

}  // namespace

void declareGewinn(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<GewinnOptions>();
  o->system = declareSystemChoice(command);
  declareOneTypeSpan(command, o->span);
  declarePlayerSuperzahl(command, o->player);
  command.add_option("--gebuehr", o->fee, "Gebühr je Ziehung in Euro zum Einsatz (Standard 0)")->option_text("EURO");
  command.add_option("--beste", o->best, "so viele beste Ziehungen zeigen (Standard 5)")->option_text("N");
  command.add_flag("--einzeln", o->single, "jede Ziehung mit Tag, Superzahl, Klassen und Betrag");
  addCsvFlag(command, o->csv);
  command.footer(
      std::string("Zählt, was das System über die gespeicherten Ziehungen einer Ziehungsart gewonnen hätte: je "
                  "Ziehung die Gewinnklassen ihrer Zeit (1955-56 vier Klassen, ab 21.10.1956 mit 5 + Zusatzzahl, "
                  "ab 1991 mit Superzahl, ab 4.5.2013 die neun heutigen), die Zusatzzahl und die Quoten aus der "
                  "Datei ziehungsquoten.csv, die Superzahl aus ziehungsdaten.csv, die eigene Superzahl aus "
                  "--superzahl oder der letzten Ziffer der --losnummer. DM-Quoten (bis 2001) sind zu 1,95583 DM je "
                  "Euro umgerechnet. Eine Klasse, die sonst niemand gewann (Quote 0), ist \"Jackpot, Betrag "
                  "unbekannt\" und zählt für sich, nie als 0,00 €. Der Einsatz: die Reihen zum Preis ihrer Zeit "
                  "(0,75 € ab 2002, 1,00 € ab 4.5.2013, 1,20 € ab 23.9.2020; die Preise vor 2002 kennt das "
                  "Werkzeug nicht), dazu --gebuehr je Ziehung; daneben die Bilanz und die besten Ziehungen. "
                  "--csv: die Klassen, mit --einzeln die Ziehungen (Beträge mit Punkt). ") +
      kSystemChoiceHelp + " Schreibt nichts.");
  command.callback([&run, o] { showWinnings(run, *o); });
}

}  // namespace companion
