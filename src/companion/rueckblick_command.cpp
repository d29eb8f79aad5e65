// rueckblick: a system replayed over the draws of the year files.
#include <algorithm>
#include <memory>
#include <optional>

#include "companion/command_table.h"
#include "companion/draw_span.h"
#include "companion/draw_texts.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/history/draw_calendar.h"
#include "core/history/prize_classes.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

struct RueckblickOptions {
  std::shared_ptr<SystemChoice> system;
  OneTypeSpan span;
  bool single = false;
  bool csv = false;
  std::optional<int> superzahl;  // the player's: the last digit of the ticket number
};

struct History {
  std::vector<HistoryDraw> draws;
  std::vector<StoredDraw> details;  // one per draw
  int firstYear = 0, lastYear = 0;
};

History readHistory(ToolRun& run, const RueckblickOptions& o) {
  std::string span;
  StoredHistory stored = spanDraws(run, o.span, &span);
  if (stored.draws.empty())
    throw ToolError("keine Ziehungen in " + (installedProgramDirectory(run) / o.span.drawType).string() + span);
  History h;
  for (const StoredDraw& d : stored.draws) h.draws.push_back({d.year, d.week, d.numbers});
  h.details = std::move(stored.draws);
  h.firstYear = h.draws.front().year;
  h.lastYear = h.draws.back().year;
  return h;
}

std::string drawText(const std::array<int, kDrawSize>& numbers, int width) {
  std::string text;
  for (int x : numbers) {
    std::string n = std::to_string(x);
    if (n.size() < static_cast<std::size_t>(width)) n.insert(0, static_cast<std::size_t>(width) - n.size(), ' ');
    text += (text.empty() ? "" : " ") + n;
  }
  return text;
}

TextTable singleDrawsTable(const History& h, const Backtest& b) {
  TextTable t;
  t.header = {"Jahr", "Nr", "Datum", "Ziehung", "Beste"};
  t.csvHeader = {"jahr", "nr", "datum", "zahlen", "beste"};
  for (int k = kDrawSize; k >= 0; --k) {
    t.header.push_back(std::to_string(k) + "er");
    t.csvHeader.push_back("reihen" + std::to_string(k));
  }
  t.leftAligned = {false, false, true, true};
  for (std::size_t i = 0; i < h.draws.size(); ++i) {
    const HistoryDraw& d = h.draws[i];
    const DrawResult& r = b.draws[i];
    const std::optional<DrawDay>& day = h.details[i].day;
    std::vector<Cell> row = {textCell(std::to_string(d.year)), textCell(std::to_string(d.week)),
                             day ? textCell(germanDate(*day), isoDate(*day)) : textCell("-", ""),
                             textCell(drawText(d.numbers, 2), drawText(d.numbers, 1)),
                             textCell(std::to_string(r.best))};
    for (int k = kDrawSize; k >= 0; --k) row.push_back(countCell(r.rows[static_cast<std::size_t>(k)]));
    t.rows.push_back(row);
  }
  return t;
}

TextTable totalsTable(std::size_t rows, const History& h, const Backtest& b, const Distribution& d, bool csv) {
  TextTable t;
  t.header = {"Richtige", "Reihen", "erwartet", "Ziehungen mit bester Reihe", "erwartet"};
  t.csvHeader = {"richtige", "reihen", "reihen_erwartet", "ziehungen_beste", "ziehungen_beste_erwartet"};
  t.leftAligned = {true};
  const double draws = static_cast<double>(h.draws.size());
  for (int k = kDrawSize; k >= 0; --k) {
    const auto i = static_cast<std::size_t>(k);
    const double bestExpected = draws * static_cast<double>(d.bestRow[i]) / static_cast<double>(d.draws);
    t.rows.push_back(
        {csv ? textCell(std::to_string(k)) : textCell(std::to_string(k) + (k == 1 ? " Richtiger" : " Richtige")),
         countCell(b.winningRows[i]), decimalCell(expectedWinningRows(rows, k, h.draws.size()), 2),
         countCell(b.bestRow[i]), decimalCell(bestExpected, 2)});
  }
  return t;
}

// The nine prize classes since 4 May 2013, counted by the core's classes of that era.
struct PrizeClassCount {
  std::span<const PrizeClassRule> classes;  // 1-9, best first
  std::array<Count, kQuotaClasses> rows{};  // per class number - 1
  std::size_t counted = 0;                  // draws with a known Superzahl since then
  std::size_t unknown = 0;                  // draws since then without one
  DrawDay since = kNineClassesSince;        // where the counted span begins
};

PrizeClassCount prizeClasses(const History& h, const Backtest& b, int superzahl) {
  PrizeClassCount c;
  c.classes = prizeClassesOf(h.details.front().type, kNineClassesSince);
  // A replay from a later year counts from its first draw since then.
  const DrawDay yearStart = std::chrono::year{h.firstYear} / std::chrono::January / 1;
  c.since = std::max(kNineClassesSince, yearStart);
  bool first = true;
  for (std::size_t i = 0; i < h.draws.size(); ++i) {
    const StoredDraw& d = h.details[i];
    if (!d.day || *d.day < kNineClassesSince) continue;
    if (first) c.since = *d.day;
    first = false;
    if (!d.superzahl) {
      ++c.unknown;
      continue;
    }
    ++c.counted;
    for (int hits = 2; hits <= kDrawSize; ++hits) {
      const std::optional<QuotaClass> won = prizeClassOf(c.classes, hits, false, *d.superzahl == superzahl);
      if (!won) continue;
      const auto k =
          static_cast<std::size_t>(std::find_if(c.classes.begin(), c.classes.end(),
                                                [&](const PrizeClassRule& r) { return r.quotaClass == *won; }) -
                                   c.classes.begin());
      c.rows[k] += b.draws[i].rows[static_cast<std::size_t>(hits)];
    }
  }
  return c;
}

TextTable prizeClassTable(const PrizeClassCount& c) {
  TextTable t;
  t.header = {"Klasse", "Richtige", "Reihen"};
  t.csvHeader = {"klasse", "richtige", "reihen"};
  t.leftAligned = {false, true};
  for (std::size_t k = 0; k < c.classes.size(); ++k)
    t.rows.push_back(
        {textCell(std::to_string(k + 1)), textCell(prizeClassLabel(c.classes[k].quotaClass)), countCell(c.rows[k])});
  return t;
}

void showPrizeClasses(ToolRun& run, const History& h, const Backtest& b, int superzahl, bool csv) {
  const PrizeClassCount c = prizeClasses(h, b, superzahl);
  if (csv) {
    printTable(run.out, prizeClassTable(c), true);
  } else {
    run.out << "Gewinnklassen mit Superzahl " << superzahl << ": " << groupedCount(c.counted) << " Ziehungen ab "
            << germanDate(c.since) << " mit Superzahl\n";
    printTable(run.out, prizeClassTable(c), false);
  }
  if (c.unknown > 0 || c.counted == 0)
    run.err
        << kToolName << ": " << counted(c.unknown, "Ziehung", "Ziehungen") << " seit " << germanDate(c.since)
        << " ohne bekannte Superzahl, nicht in den Klassen gezählt (import eines Archivs mit Superzahl bringt sie)\n";
}

void showBacktest(ToolRun& run, const RueckblickOptions& o) {
  if (o.superzahl && (*o.superzahl < 0 || *o.superzahl > 9))
    throw ToolError("--superzahl: " + std::to_string(*o.superzahl) + " ist keine Superzahl (0 bis 9)");
  // A CSV output is one table.
  if (o.superzahl && o.single && o.csv)
    throw ToolError("--einzeln und --superzahl sind mit --csv zwei Tabellen: nur eine von beiden angeben");
  const ChosenSystem system = loadSystem(*o.system, run.driveC);
  // The replay takes the draws as the program reads them; what it never reaches is named.
  const History h = readHistory(run, o);
  const SystemTables tables = tablesOf(system, run);
  const Backtest b = tables.backtest(h.draws);
  const Distribution d = tables.distribution();
  if (o.csv) {
    if (o.superzahl)
      showPrizeClasses(run, h, b, *o.superzahl, true);
    else if (o.single)
      printTable(run.out, singleDrawsTable(h, b), true);
    else
      printTable(run.out, totalsTable(tables.rows(), h, b, d, true), true);
    return;
  }
  run.out << "System: " << system.description << "\n";
  run.out << "Rückblick " << o.span.drawType << " " << h.firstYear << " bis " << h.lastYear << ": "
          << groupedCount(h.draws.size()) << " Ziehungen\n\n";
  if (o.single) {
    printTable(run.out, singleDrawsTable(h, b), false);
    run.out << "\n";
  }
  run.out << "Summen über alle Ziehungen, daneben, was alle möglichen Ziehungen für so viele\n"
             "erwarten lassen:\n";
  printTable(run.out, totalsTable(tables.rows(), h, b, d, false), false);
  if (o.superzahl) {
    run.out << "\n";
    showPrizeClasses(run, h, b, *o.superzahl, false);
  }
}

}  // namespace

void declareRueckblick(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<RueckblickOptions>();
  o->system = declareSystemChoice(command);
  declareOneTypeSpan(command, o->span);
  command.add_flag("--einzeln", o->single, "jede Ziehung mit ihren Reihen je Trefferzahl");
  addCsvFlag(command, o->csv);
  command.add_option("--superzahl", o->superzahl, "Reihen je Gewinnklasse mit dieser Superzahl")->option_text("N");
  command.footer(
      std::string("Spielt das System über die Ziehungen der Jahresdateien einer Ziehungsart nach (so weit das "
                  "Programm sie liest): je Ziehung die beste Reihe und die Reihen mit 0...6 Richtigen, in "
                  "Summe neben dem, was die Verteilung über alle möglichen Ziehungen für so viele Ziehungen "
                  "erwarten lässt; mit --einzeln je Ziehung ihr Datum. Mit --superzahl N (der letzten Ziffer der "
                  "Spielscheinnummer) danach die Reihen je Gewinnklasse 1-9 über die Ziehungen seit dem 4.5.2013, "
                  "deren Superzahl das Werkzeug aus einem Import kennt; die übrigen werden genannt (mit --csv "
                  "nur diese Tabelle, ohne --einzeln). Hört das Programm in einer "
                  "Jahresdatei vor ihrem Ende auf zu lesen, zählen die Ziehungen bis dorthin, die Datei wird "
                  "genannt und der Status ist 1. ") +
      kSystemChoiceHelp + " Schreibt nichts.");
  command.callback([&run, o] { showBacktest(run, *o); });
}

}  // namespace companion
