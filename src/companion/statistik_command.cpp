// statistik: the numbers over the stored draws: how often and how lately each was drawn, the
// pairs and triples, the FILTER classes, a test of uniformity, and a proposal of system numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "companion/bar_chart.h"
#include "companion/command_table.h"
#include "companion/draw_span.h"
#include "companion/draw_texts.h"
#include "companion/popularity_table.h"
#include "companion/stored_years.h"
#include "companion/text_table.h"
#include "core/base/input_quote.h"
#include "core/history/draw_calendar.h"
#include "core/history/draw_directories.h"
#include "core/statistics/number_statistics.h"

using namespace core;

namespace companion {

using namespace host;

namespace {

constexpr const char* kAllTypes = "alle";
constexpr int kDefaultGroups = 10;
constexpr int kFewestProposed = 8;
constexpr int kLineColumns = 80;
constexpr double kSignificance = 0.05;

struct StatistikOptions {
  std::string drawType = kAllTypes;
  std::string from, to;
  std::optional<int> last;
  int pairs = kDefaultGroups, triples = kDefaultGroups;
  std::string table;
  bool chart = false;
  bool csv = false;
  std::optional<int> propose;
  std::string rule;
  std::string row;  // --reihe with --tabelle beliebtheit
};

// A short piece of typed input for a message, in quotes.
std::string quoted(const std::string& text) { return "\"" + quotedInput(text) + "\""; }

std::vector<DrawType> chosenTypes(const std::string& name) {
  if (name == kAllTypes) return {kDrawTypes.begin(), kDrawTypes.end()};
  if (const std::optional<DrawType> type = drawTypeNamed(name)) return {*type};
  throw ToolError("--ziehung: " + quoted(name) + " ist keine Ziehungsart (samstag, mittwa, mittwb oder alle)");
}

struct Selection {
  std::vector<StoredDraw> draws;  // in the order they were held
  bool undatedPlaced = false;     // a bound by day placed undated draws by their week
};

Selection selectDraws(ToolRun& run, const StatistikOptions& o) {
  const std::vector<DrawType> types = chosenTypes(o.drawType);
  const DrawSpan span = spanOf(o.from, o.to, o.last);
  StoredHistory history = storedHistory(run, {types});
  Selection s;
  s.undatedPlaced = selectSpan(history, span);
  // All draw types take those that are there; one draw type must be there.
  reportProblems(run, history, types.size() == 1);
  s.draws = std::move(history.draws);
  if (s.draws.empty()) {
    throw ToolError("keine Ziehungen (" + o.drawType + ")" + spanWords(span, o.from, o.to));
  }
  return s;
}

// "samstag 2026/29", or "2026/29" where only one draw type is counted.
std::string drawName(const StoredDraw& d, bool withType) {
  return (withType ? std::string(drawTypeName(d.type)) + " " : std::string()) + std::to_string(d.year) + "/" +
         std::to_string(d.week);
}

std::string numbersText(const std::vector<int>& numbers, const char* between) {
  std::string text;
  for (int x : numbers) text += (text.empty() ? "" : between) + std::to_string(x);
  return text;
}

Cell signedCell(double x) {
  Cell c = decimalCell(x, 2);
  if (c.csv == "-0.00") return decimalCell(0, 2);
  if (x > 0 && c.csv != "0.00") c.text = "+" + c.text;
  return c;
}

// The draws counted and what was counted of them.
struct Report {
  Selection selection;
  NumberStatistics stats;
  SuperzahlCounts superzahlen;
  bool withType = false;  // more than one draw type counted
  bool anyDated = false;
};

// The chosen draws counted; what was left out is named and makes the status 1.
Report countDraws(ToolRun& run, const StatistikOptions& o) {
  Report r;
  r.selection = selectDraws(run, o);
  const std::vector<StoredDraw>& draws = r.selection.draws;
  std::vector<LottoRow> rows;
  rows.reserve(draws.size());
  for (const StoredDraw& d : draws) rows.push_back(d.numbers);
  r.stats = numberStatisticsOf(rows);
  std::vector<std::optional<int>> superzahlen;
  for (const StoredDraw& d : draws) superzahlen.push_back(d.superzahl);
  r.superzahlen = superzahlCountsOf(superzahlen);
  r.withType =
      std::any_of(draws.begin(), draws.end(), [&](const StoredDraw& d) { return d.type != draws.front().type; });
  r.anyDated = std::any_of(draws.begin(), draws.end(), [](const StoredDraw& d) { return d.day.has_value(); });
  return r;
}

// CSV holds every column. The text leaves out the expected count, the same for every number
// (its heading names it), and names the last draw in one column, with its date beside it where
// any draw counted has a date.
TextTable numbersTable(const Report& r, bool csv) {
  TextTable t;
  t.header = {"Zahl", "gezogen", "Anteil", "σ", "zuletzt"};
  if (r.anyDated) t.header.push_back("Datum");
  t.header.insert(t.header.end(), {"seit", "Lücke"});
  t.csvHeader = {"zahl",         "gezogen",    "anteil",        "erwartet", "abweichung_sigma", "zuletzt_ziehung",
                 "zuletzt_jahr", "zuletzt_nr", "zuletzt_datum", "seit",     "laengste_luecke"};
  t.leftAligned.assign(t.header.size(), false);
  t.leftAligned[4] = true;  // zuletzt
  const double expected = expectedDrawn(r.stats.draws, 1);
  const double sigma = standardDeviationDrawn(r.stats.draws);
  for (const NumberRecord& n : r.stats.numbers) {
    std::vector<Cell> row = {textCell(std::to_string(n.number)), countCell(static_cast<Count>(n.drawn)),
                             shareCell(static_cast<Count>(n.drawn), static_cast<Count>(r.stats.draws))};
    if (csv) row.push_back(decimalCell(expected, 2));
    row.push_back(signedCell((n.drawn - expected) / sigma));
    const StoredDraw* last = n.lastDraw == kNoDraw ? nullptr : &r.selection.draws[static_cast<std::size_t>(n.lastDraw)];
    const std::string day = last && last->day ? germanDate(*last->day) : "";
    if (csv) {
      if (last)
        row.insert(row.end(), {textCell(std::string(drawTypeName(last->type))), textCell(std::to_string(last->year)),
                               textCell(std::to_string(last->week)), textCell(day)});
      else
        row.insert(row.end(), 4, textCell(""));
    } else {
      row.push_back(textCell(last ? drawName(*last, r.withType) : "nie"));
      if (r.anyDated) row.push_back(textCell(day.empty() ? "-" : day));
    }
    row.insert(row.end(),
               {countCell(static_cast<Count>(n.drawsSince)), countCell(static_cast<Count>(n.longestAbsence))});
    t.rows.push_back(row);
  }
  return t;
}

TextTable groupsTable(const NumberStatistics& s, int size, int n) {
  TextTable t;
  t.header = {"", size == 2 ? "Paar" : "Drilling", "gezogen", "erwartet"};
  t.csvHeader = {"art", "zahlen", "gezogen", "erwartet"};
  t.leftAligned = {true, true};
  const Cell expected = decimalCell(expectedDrawn(s.draws, size), 2);
  auto add = [&](const std::vector<NumberGroup>& groups, const char* text, const char* csv) {
    bool first = true;
    for (const NumberGroup& g : groups) {
      t.rows.push_back({textCell(first ? text : "", csv), textCell(numbersText(g.numbers, " ")),
                        countCell(static_cast<Count>(g.drawn)), expected});
      first = false;
    }
  };
  add(mostDrawnGroups(s, size, n), "am häufigsten", "haeufig");
  add(leastDrawnGroups(s, size, n), "am seltensten", "selten");
  return t;
}

TextTable classesTable(const NumberStatistics& s) {
  TextTable t;
  t.header = {"Klasse", "Zahlen darin", "Ziehungen", "Anteil", "Zufall", "höchstens", "Zufall"};
  t.csvHeader = {"klasse", "zahlen_darin", "ziehungen", "anteil", "zufall", "hoechstens", "zufall_hoechstens"};
  t.leftAligned = {true};
  const Count all = binomial(kHighestNumber, kDrawSize);
  const auto& classes = filterClasses();
  for (std::size_t c = 0; c < classes.size(); ++c) {
    Count drawsUpTo = 0, randomUpTo = 0;
    for (int k = 0; k <= std::min(kDrawSize, classes[c].size()); ++k) {
      const auto drawn = static_cast<Count>(s.classes[c][static_cast<std::size_t>(k)]);
      const Count random = randomDrawsWith(classes[c].size(), k);
      drawsUpTo += drawn;
      randomUpTo += random;
      t.rows.push_back({textCell(k == 0 ? classes[c].name : "", classes[c].name), textCell(std::to_string(k)),
                        countCell(drawn), shareCell(drawn, static_cast<Count>(s.draws)), shareCell(random, all),
                        shareCell(drawsUpTo, static_cast<Count>(s.draws)), shareCell(randomUpTo, all)});
    }
  }
  return t;
}

TextTable superzahlTable(const SuperzahlCounts& c) {
  TextTable t;
  t.header = {"Superzahl", "gezogen", "Anteil", "erwartet"};
  t.csvHeader = {"superzahl", "gezogen", "anteil", "erwartet"};
  for (int z = 0; z < kSuperzahlen; ++z) {
    const auto drawn = static_cast<Count>(c.drawn[static_cast<std::size_t>(z)]);
    t.rows.push_back({textCell(std::to_string(z)), countCell(drawn), shareCell(drawn, static_cast<Count>(c.known)),
                      decimalCell(static_cast<double>(c.known) / kSuperzahlen, 2)});
  }
  return t;
}

constexpr const char* kNoSuperzahl =
    "Superzahl: bei keiner der gezählten Ziehungen bekannt (die Jahresdateien tragen sie nicht, nur die "
    "Datei ziehungsdaten.csv für die Ziehungen, die import mit Superzahl gebracht hat).";

// "0,380", or "< 0,001".
std::string pValueText(double p) { return p < 0.001 ? "< 0,001" : decimalCell(p, 3).text; }
std::string pText(double p) { return p < 0.001 ? "p " + pValueText(p) : "p = " + pValueText(p); }

TextTable testTable(const UniformityTest& u) {
  TextTable t;
  t.header = {"Pearson", "mal 48/43", "Freiheitsgrade", "p"};
  t.csvHeader = {"pearson", "statistik", "freiheitsgrade", "p"};
  char p[32];
  std::snprintf(p, sizeof p, "%.6g", u.pValue);
  t.rows.push_back({decimalCell(u.pearson, 2), decimalCell(u.statistic, 2),
                    textCell(std::to_string(u.degreesOfFreedom)), textCell(pValueText(u.pValue), p)});
  return t;
}

// One plain sentence on what the test means for the next draw.
std::string nextDrawSentence(const UniformityTest& u) {
  const std::string chance = "6 zu 49 (" + shareCell(kDrawSize, kHighestNumber).text + ")";
  if (u.pValue >= kSignificance)
    return "Die Zahlen sind so gleichmäßig gezogen worden, wie es der Zufall erwarten lässt (" + pText(u.pValue) +
           "); jede Ziehung ist von den früheren unabhängig, also hat in der nächsten jede Zahl dieselbe Chance von " +
           chance + ", wie oft oder wie lange nicht sie auch gezogen wurde.";
  return "Die Häufigkeiten weichen mehr ab, als der Zufall meist ergibt (" + pText(u.pValue) +
         "), doch jede Ziehung ist von den früheren unabhängig: auch eine oft oder lange nicht gezogene Zahl hat "
         "in der nächsten keine größere Chance als " +
         chance + ".";
}

std::string spanText(const Report& r) {
  const auto& draws = r.selection.draws;
  auto one = [&](const StoredDraw& d) {
    return drawName(d, r.withType) + (d.day ? " (" + germanDate(*d.day) + ")" : "");
  };
  return counted(draws.size(), "Ziehung", "Ziehungen") + ", " + one(draws.front()) + " bis " + one(draws.back());
}

void printSection(ToolRun& run, const std::string& heading, const TextTable& t) {
  run.out << "\n" << wrappedText(heading, kLineColumns) << "\n";
  printTable(run.out, t, false);
}

std::vector<Bar> frequencyBars(const NumberStatistics& s) {
  std::vector<Bar> bars;
  for (const NumberRecord& n : s.numbers)
    bars.push_back({std::to_string(n.number), static_cast<std::uint64_t>(n.drawn)});
  return bars;
}

std::vector<Bar> absenceBars(const NumberStatistics& s) {
  std::vector<Bar> bars;
  for (const NumberRecord& n : s.numbers)
    bars.push_back({std::to_string(n.number), static_cast<std::uint64_t>(n.drawsSince)});
  return bars;
}

const std::vector<std::string> kTables = {"zahlen",    "paare", "drillinge",  "klassen",
                                          "superzahl", "test",  "beliebtheit"};

void showStatistics(ToolRun& run, const StatistikOptions& o) {
  const std::string table = o.table.empty() && o.csv ? "zahlen" : o.table;
  if (!table.empty() && std::find(kTables.begin(), kTables.end(), table) == kTables.end())
    throw ToolError("--tabelle: " + quoted(table) +
                    " gibt es nicht (zahlen, paare, drillinge, klassen, superzahl, test, beliebtheit)");
  if (o.pairs < 0 || o.triples < 0)
    throw ToolError(std::string(o.pairs < 0 ? "--paare" : "--drillinge") + ": mindestens 0");
  if (o.csv && o.chart) throw ToolError("--diagramm gilt nicht mit --csv");
  if (!o.row.empty() && table != "beliebtheit") throw ToolError("--reihe gilt nur mit --tabelle beliebtheit");
  const Report r = countDraws(run, o);
  if (table == "beliebtheit") {
    showPopularity(run, r.selection.draws, o.row, o.csv, "Statistik " + o.drawType + ": " + spanText(r));
    return;
  }
  const NumberStatistics& stats = r.stats;
  const UniformityTest test = uniformityTestOf(stats);

  if (o.csv) {
    if (table == "zahlen") printTable(run.out, numbersTable(r, true), true);
    if (table == "paare") printTable(run.out, groupsTable(stats, 2, o.pairs), true);
    if (table == "drillinge") printTable(run.out, groupsTable(stats, 3, o.triples), true);
    if (table == "klassen") printTable(run.out, classesTable(stats), true);
    if (table == "superzahl") {
      printTable(run.out, superzahlTable(r.superzahlen), true);
      if (r.superzahlen.known == 0) run.err << kToolName << ": " << kNoSuperzahl << "\n";
    }
    if (table == "test") printTable(run.out, testTable(test), true);
    return;
  }
  auto shows = [&](const char* name) { return table.empty() || table == name; };
  run.out << wrappedText("Statistik " + o.drawType + ": " + spanText(r), kLineColumns) << "\n";
  if (r.selection.undatedPlaced)
    run.out << wrappedText("Ziehungen ohne Datum sind für --von und --bis nach ihrer Woche eingeordnet.", kLineColumns)
            << "\n";
  if (shows("zahlen")) {
    printSection(
        run,
        "Je Zahl: wie oft gezogen, der Anteil der Ziehungen mit ihr, die Abweichung vom Erwarteten (" +
            decimalCell(expectedDrawn(stats.draws, 1), 2).text +
            " Ziehungen je Zahl) in "
            "Standardabweichungen (σ, eine ist " +
            decimalCell(standardDeviationDrawn(stats.draws), 2).text +
            "), die letzte Ziehung mit ihr, die Ziehungen seit ihr und die längste Lücke (Ziehungen ohne sie):",
        numbersTable(r, false));
    if (o.chart || run.outOnTerminal) {
      run.out << "\nWie oft gezogen, je Zahl:\n" << barChart(frequencyBars(stats));
      run.out << "\nZiehungen seit der letzten mit der Zahl:\n" << barChart(absenceBars(stats));
    }
  }
  if (shows("paare") && o.pairs > 0)
    printSection(run,
                 "Paare, die am häufigsten und am seltensten zusammen gezogen wurden:", groupsTable(stats, 2, o.pairs));
  if (shows("drillinge") && o.triples > 0)
    printSection(run, "Drillinge, die am häufigsten und am seltensten zusammen gezogen wurden:",
                 groupsTable(stats, 3, o.triples));
  if (shows("klassen"))
    printSection(run,
                 "Die Klassen des FILTER-Menüs: wie viele Ziehungen so viele Zahlen darin hatten, daneben der "
                 "Anteil bei zufälligen Ziehungen; \"höchstens\" ist der Anteil der Ziehungen, die ein "
                 "Filterwert dieser Zahl durchgelassen hätte:",
                 classesTable(stats));
  if (shows("superzahl")) {
    if (r.superzahlen.known == 0)
      run.out << "\n" << wrappedText(kNoSuperzahl, kLineColumns) << "\n";
    else
      printSection(run,
                   "Superzahl, bekannt bei " + groupedCount(static_cast<Count>(r.superzahlen.known)) + " von " +
                       counted(stats.draws, "Ziehung", "Ziehungen") + ":",
                   superzahlTable(r.superzahlen));
  }
  if (shows("test")) {
    printSection(run,
                 "Gleichverteilung der 49 Zahlen: Pearsons Summe, wegen sechs verschiedener Zahlen je Ziehung "
                 "mal 48/43, gegen Chi-Quadrat mit 48 Freiheitsgraden:",
                 testTable(test));
    run.out << wrappedText(nextDrawSentence(test), kLineColumns) << "\n";
  }
}

ProposalRule ruleNamed(const std::string& name) {
  if (name == "haeufig") return ProposalRule::mostDrawn;
  if (name == "selten") return ProposalRule::leastDrawn;
  if (name == "lange-nicht") return ProposalRule::longestSince;
  throw ToolError("--regel: " + quoted(name) + " gibt es nicht (haeufig, selten oder lange-nicht)");
}

std::string ruleText(ProposalRule rule, int n) {
  const std::string count = std::to_string(n);
  switch (rule) {
    case ProposalRule::mostDrawn: return "die " + count + " am häufigsten gezogenen Zahlen";
    case ProposalRule::leastDrawn: return "die " + count + " am seltensten gezogenen Zahlen";
    case ProposalRule::longestSince: return "die " + count + " Zahlen, die am längsten nicht gezogen wurden";
  }
  return "";
}

void showProposal(ToolRun& run, const StatistikOptions& o) {
  const int n = *o.propose;
  if (n < kFewestProposed || n > kHighestNumber)
    throw ToolError("--vorschlag: " + std::to_string(n) + " Zahlen, ein System hat 8 bis 49");
  const ProposalRule rule = ruleNamed(o.rule.empty() ? "haeufig" : o.rule);
  if (o.csv || o.chart || !o.table.empty())
    throw ToolError("--vorschlag gibt nur die Zahlen aus, ohne --csv, --diagramm und --tabelle");
  const Report r = countDraws(run, o);
  run.out << "--zahlen " << numbersText(proposedNumbers(r.stats, rule, n), ",") << "\n";
  // The list alone on standard output, so that $(quintob2-werkzeug statistik --vorschlag 12)
  // can be passed on; what it means on standard error.
  run.err << wrappedText("Das sind " + ruleText(rule, n) + " (" + o.drawType + ", " + spanText(r) + "). " +
                             nextDrawSentence(uniformityTestOf(r.stats)),
                         kLineColumns)
          << "\n";
}

}  // namespace

void declareStatistik(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<StatistikOptions>();
  command.add_option("--ziehung", o->drawType, "samstag, mittwa, mittwb oder alle (Standard alle)")->option_text("ART");
  command.add_option("--von", o->from, "ab diesem Jahr oder Tag (Standard: Anfang)")->option_text("JJJJ|TT.MM.JJJJ");
  command.add_option("--bis", o->to, "bis zu diesem Jahr oder Tag (Standard: Ende)")->option_text("JJJJ|TT.MM.JJJJ");
  command.add_option("--letzte", o->last, "davon nur die letzten N Ziehungen")->option_text("N");
  command.add_option("--paare", o->pairs, "häufigste und seltenste Paare (Standard 10)")->option_text("N");
  command.add_option("--drillinge", o->triples, "häufigste und seltenste Drillinge (Standard 10)")->option_text("N");
  command.add_option("--tabelle", o->table, "nur diese Tabelle (unten; --csv: zahlen)")->option_text("NAME");
  command.add_flag("--diagramm", o->chart, "Balkendiagramme auch ohne Terminal");
  addCsvFlag(command, o->csv);
  command.add_option("--vorschlag", o->propose, "N Systemzahlen (8 bis 49) vorschlagen")->option_text("N");
  command.add_option("--regel", o->rule, "haeufig, selten, lange-nicht (Standard haeufig)")->option_text("REGEL");
  command.add_option("--reihe", o->row, "die erwartete Quote dieser Reihe (beliebtheit)")->option_text("Z1,...,Z6");
  command.footer(
      "Zählt die Zahlen der gespeicherten Ziehungen (so weit das Programm die Jahresdateien liest) einer "
      "Ziehungsart oder aller, in der Reihenfolge, in der sie gezogen wurden: je Zahl wie oft und wann "
      "zuletzt, ihre längste Lücke, die häufigsten und seltensten Paare und Drillinge, die Klassen des "
      "FILTER-Menüs neben den Anteilen zufälliger Ziehungen, die Superzahlen, die import in die Datei "
      "ziehungsdaten.csv gebracht hat, und einen Test auf Gleichverteilung. Ziehungen "
      "ohne Datum stehen nach Jahr und Woche. Balkendiagramme der Häufigkeit und der Ziehungen seit der "
      "letzten je Zahl kommen, wenn die Ausgabe ein Terminal ist, sonst mit --diagramm. --vorschlag N gibt N "
      "Zahlen als --zahlen-Liste für die anderen Befehle, bei gleich vielen die kleinere Zahl zuerst, allein "
      "auf der Standardausgabe (die Erklärung auf der Fehlerausgabe), so dass $(quintob2-werkzeug statistik "
      "--vorschlag 12) weitergegeben werden kann. Jede "
      "Ziehung ist von den früheren unabhängig: keine Zahl wird durch ihre Vergangenheit wahrscheinlicher. "
      "Die Tabellen für --tabelle und --csv (;, eine Kopfzeile): zahlen, paare, drillinge, klassen, "
      "superzahl, test; --paare 0 und --drillinge 0 lassen diese weg. --tabelle beliebtheit (nur auf "
      "Wunsch) schätzt aus den Quoten der Klassen 3 bis 5 seit 2002, welche Zahlen die anderen Spieler "
      "bevorzugen, je Zahl mit ihrem Standardfehler, und mit --reihe die erwartete Quote einer Reihe neben "
      "der einer durchschnittlichen: das ändert, was ein Gewinn auszahlt, nicht seine Chance. Eine Ziehung mit einer "
      "Zahl doppelt "
      "zählt nicht und wird genannt (Status 1). Schreibt nichts.");
  command.callback([&run, o] {
    if (!o->rule.empty() && !o->propose) throw ToolError("--regel gilt nur mit --vorschlag");
    if (o->propose)
      showProposal(run, *o);
    else
      showStatistics(run, *o);
  });
}

}  // namespace companion
