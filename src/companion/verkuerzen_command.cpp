// verkuerzen: a system built to a guarantee "T wenn M" over the player's numbers, with as few
// rows as the builder finds; or a saved system completed to a guarantee (--ergaenzen). The
// options are checked into one request to the builder, which proves what it builds; the
// result is rendered, and saved as a report where asked.
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <thread>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "companion/guarantee_table.h"
#include "companion/money_texts.h"
#include "companion/number_list.h"
#include "companion/progress.h"
#include "companion/report_files.h"
#include "companion/system_choice.h"
#include "companion/text_table.h"
#include "core/base/input_quote.h"
#include "core/builder/system_builder.h"
#include "core/systems/report_form.h"
#include "core/systems/system_analysis.h"

using namespace core;

namespace companion {

using namespace host;

namespace {

constexpr int kDefaultSeconds = 10;
constexpr double kMostSeconds = 7 * 24 * 3600;  // a week
constexpr int kLowestT = 2;
constexpr int kMostThreads = 256;
constexpr std::size_t kFewestBuiltNumbers = 7;  // the official System 007

struct VerkuerzenOptions {
  std::string numbers, bank, guarantee, price = "1,20", save;
  std::string reportName, rowFile;
  std::optional<int> reportNumber;
  bool complete = false;
  std::optional<int> threads;
  std::optional<double> seconds;
  std::optional<long long> steps;
  std::optional<std::uint64_t> seed;
};

struct Asked {
  int t = 0, m = 0;
};

Asked guaranteeAsked(const std::string& text) {
  static const std::regex form(R"(\s*([0-9]{1,2})\s*wenn\s*([0-9]{1,2})\s*)");
  std::smatch match;
  if (std::regex_match(text, match, form)) {
    const int t = std::stoi(match[1].str()), m = std::stoi(match[2].str());
    if (m > kRowNumbers)
      throw ToolError("--garantie: " + std::to_string(m) + " gezogene Zahlen, es werden nur 6 gezogen");
    if (t > m)
      throw ToolError("--garantie: " + std::to_string(t) + " Richtige bei nur " + std::to_string(m) +
                      " gezogenen Zahlen");
    if (t >= kLowestT) return {t, m};
  }
  throw ToolError("--garantie: \"" + quotedInput(text) +
                  "\" ist nicht \"T wenn M\" mit 2 <= T <= M <= 6 (etwa \"3 wenn 4\")");
}

// The numbers a built or completed system plays over.
struct Numbers {
  std::vector<int> all, bank;
};

Numbers numbersOf(const VerkuerzenOptions& o, const std::vector<LottoRow>& kept, const Asked& asked) {
  Numbers n;
  n.all = o.numbers.empty() ? poolOf(kept) : systemNumbers(o.numbers, kFewestBuiltNumbers);
  if (!o.bank.empty()) {
    n.bank = numberList(o.bank, "--bank");
    std::sort(n.bank.begin(), n.bank.end());
    if (auto twice = std::adjacent_find(n.bank.begin(), n.bank.end()); twice != n.bank.end())
      throw ToolError("--bank: " + std::to_string(*twice) + " steht doppelt");
    for (int b : n.bank)
      if (!std::binary_search(n.all.begin(), n.all.end(), b))
        throw ToolError("--bank: " + std::to_string(b) + " steht nicht unter --zahlen");
  }
  for (const LottoRow& row : kept)
    for (int x : row)
      if (!std::binary_search(n.all.begin(), n.all.end(), x))
        throw ToolError("--ergaenzen: eine Reihe spielt " + std::to_string(x) + ", die nicht unter --zahlen steht");
  const int perRow = kRowNumbers - static_cast<int>(n.bank.size());
  if (asked.t > perRow)
    throw ToolError("--bank: mit " + counted(n.bank.size(), "Bankzahl", "Bankzahlen") + " bleiben je Reihe " +
                    std::to_string(perRow) + " Zahlen, zu wenige für " + std::to_string(asked.t) + " Richtige");
  const auto others = n.all.size() - n.bank.size();
  if (others < static_cast<std::size_t>(asked.m))
    throw ToolError("--garantie " + guaranteeText(asked.t, asked.m) + ": nur " + std::to_string(others) +
                    (n.bank.empty() ? " Zahlen" : " Zahlen außer den Bankzahlen") + ", nötig sind mindestens " +
                    std::to_string(asked.m));
  return n;
}

// The system to complete: a report NAME [--bericht N] or --reihen DATEI.
std::vector<LottoRow> keptRows(const VerkuerzenOptions& o, const ToolRun& run, std::string& description) {
  const bool byReport = !o.reportName.empty(), byFile = !o.rowFile.empty();
  if (!o.complete) {
    if (byReport || byFile || o.reportNumber)
      throw ToolError("NAME, --bericht und --reihen gelten nur mit --ergaenzen");
    if (o.numbers.empty()) throw ToolError("--zahlen fehlt: die Zahlen des Systems");
    return {};
  }
  if (byReport == byFile)
    throw ToolError("--ergaenzen: genau ein System angeben, den NAME eines Berichts oder --reihen");
  if (!o.bank.empty())
    throw ToolError("--bank gilt nicht mit --ergaenzen: die Reihen des Systems bleiben, wie sie sind");
  // Read as every command reads a system.
  SystemChoice choice;
  choice.reportName = o.reportName;
  choice.reportNumber = o.reportNumber;
  choice.rowFile = o.rowFile;
  const ChosenSystem system = loadSystem(choice, run.driveC);
  description = system.description;
  std::vector<LottoRow> rows;
  system.rows([&](RowBatch batch) { rows.insert(rows.end(), batch.begin(), batch.end()); });
  for (LottoRow& row : rows) std::sort(row.begin(), row.end());
  return rows;
}

void printRows(std::ostream& out, const std::vector<LottoRow>& rows, std::size_t firstNew) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%5zu:", i + 1);
    out << line;
    for (int x : rows[i]) {
      std::snprintf(line, sizeof line, " %2d", x);
      out << line;
    }
    out << (i >= firstNew ? "  neu" : "") << "\n";
  }
}

// What the builder is asked, and what the output names beside its result.
struct Checked {
  BuildRequest request;
  Quota price = 0;  // euro cents
  bool complete = false;
  std::string keptFrom;  // the system completed
};

Checked checkedRequest(const VerkuerzenOptions& o, const ToolRun& run) {
  const Asked asked = guaranteeAsked(o.guarantee);
  Checked c;
  c.price = centsOf(o.price, "--preis");
  if (c.price == 0) throw ToolError("--preis: eine Reihe kostet mehr als 0,00 €");
  c.complete = o.complete;
  const std::vector<LottoRow> kept = keptRows(o, run, c.keptFrom);
  const Numbers numbers = numbersOf(o, kept, asked);
  if (o.threads && (*o.threads < 1 || *o.threads > kMostThreads))
    throw ToolError("--threads: " + std::to_string(*o.threads) + " liegt nicht in 1..." + std::to_string(kMostThreads));
  // Beyond a week the deadline would not fit the clock (and infinity or NaN never).
  if (o.seconds && !(*o.seconds > 0 && *o.seconds <= kMostSeconds))
    throw ToolError("--zeit: mehr als 0 und höchstens " + groupedCount(static_cast<Count>(kMostSeconds)) +
                    " Sekunden (eine Woche)");
  if (o.steps && *o.steps < 1) throw ToolError("--schritte: mindestens 1");
  if (!o.save.empty()) checkReportToAppend(run, o.save);

  BuildRequest& r = c.request;
  r.numbers = numbers.all;
  r.bank = numbers.bank;
  r.t = asked.t;
  r.m = asked.m;
  r.keep = kept;
  r.threads = o.threads.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  // A step budget alone runs without a time budget, so that the same seed gives the same rows.
  r.seconds = o.seconds.value_or(o.steps ? 0 : kDefaultSeconds);
  r.steps = static_cast<std::uint64_t>(o.steps.value_or(0));
  r.seed = o.seed.value_or(std::random_device{}());
  return c;
}

std::string statusText(const BuildStatus& s) {
  std::string text = s.rows > 0 ? counted(static_cast<std::uint64_t>(s.rows), "Reihe", "Reihen") : std::string("Suche");
  if (s.holes >= 0) text += ", Lücken: " + groupedCount(static_cast<std::uint64_t>(s.holes));
  if (s.secondsLeft >= 0) text += ", noch " + std::to_string(std::lround(s.secondsLeft)) + " s";
  return text;
}

void render(std::ostream& out, const Checked& c, const BuiltSystem& built) {
  const BuildRequest& r = c.request;
  out << "Garantie \"" << guaranteeText(r.t, r.m) << "\" über " << r.numbers.size() << " Zahlen ("
      << (r.numbers.size() == kHighestNumber ? std::string("alle") : numbersText(r.numbers)) << ")";
  if (!r.bank.empty()) out << ", Bankzahlen " << numbersText(r.bank) << " in jeder Reihe";
  out << "\n";
  if (c.complete)
    out << "Ergänzt: " << c.keptFrom << "; " << counted(built.keptRows, "Reihe bleibt", "Reihen bleiben") << ", "
        << counted(built.rows.size() - built.keptRows, "neue Reihe", "neue Reihen") << "\n";
  out << "Weg: " << built.method << "\n";
  out << "Untere Schranke: " << counted(static_cast<std::uint64_t>(built.lowerBound), "Reihe", "Reihen")
      << (r.t == r.m ? " (Schönheim)" : " (Abzählung)") << "\n";
  out << "Beste veröffentlichte Größe: "
      << (built.published ? counted(static_cast<std::uint64_t>(built.published->rows), "Reihe", "Reihen") + " (" +
                                built.published->source + ")"
                          : std::string("nicht hinterlegt"))
      << "\n";
  if (built.cutShort) out << "Abgebrochen (Strg-C): das beste bis dahin bewiesene System.\n";
  out << "\n";
  printRows(out, built.rows, c.complete ? built.keptRows : built.rows.size());
  out << "\nAnteil der Fälle (m der " << r.numbers.size()
      << " Zahlen gezogen), in denen eine Reihe mindestens t Richtige hat:\n";
  printTable(out, matrixTable(built.matrix), false);
  out << "\n"
      << counted(built.rows.size(), "Reihe", "Reihen") << ", Einsatz "
      << euroText(c.price * static_cast<Quota>(built.rows.size())) << " (" << euroText(c.price) << " je Reihe)\n";
}

void save(ToolRun& run, const std::string& name, const Checked& c, const BuiltSystem& built) {
  const BuildRequest& r = c.request;
  const GuaranteeReport report{r.numbers, built.rows, r.t, r.m, c.complete ? built.keptRows : built.rows.size()};
  try {
    const std::filesystem::path file =
        appendReport(run, name, guaranteeReportText(report, {r.bank, static_cast<std::uint64_t>(c.price)}));
    run.out << "Gespeichert als neuer Bericht in " << file.string() << "\n";
  } catch (const ToolFailure& e) {
    run.err << kToolName << ": " << e.what() << "\n";
    run.status = kDoneInPart;
  }
}

void build(ToolRun& run, const VerkuerzenOptions& o) {
  Checked c = checkedRequest(o, run);
  BuiltSystem built;
  {
    ProgressLine progress(run, "sucht", CtrlC::StopsTheWork);
    c.request.stop = progress.stopFlag();
    c.request.progress = [&progress](const BuildStatus& s) { progress.show(statusText(s)); };
    built = buildSystem(c.request);
  }
  render(run.out, c, built);
  if (!o.save.empty()) save(run, o.save, c, built);
  if (built.cutShort) {
    run.err << kToolName << ": abgebrochen (Strg-C): das gezeigte System ist das beste bis dahin bewiesene\n";
    run.status = kDoneInPart;
  }
}

}  // namespace

void declareVerkuerzen(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<VerkuerzenOptions>();
  command.add_option("--zahlen", o->numbers, "die 7 bis 49 Zahlen des Systems")->option_text("Z1,Z2,...");
  command.add_option("--bank", o->bank, "Bankzahlen: stehen in jeder Reihe")->option_text("Z1,...");
  command.add_option("--garantie", o->guarantee, "die Garantie, etwa \"3 wenn 4\"")
      ->option_text("\"T wenn M\"")
      ->required();
  command.add_option("--preis", o->price, "Preis je Reihe in Euro (Standard 1,20)")->option_text("EURO");
  command.add_option("--threads", o->threads, "so viele Suchen nebeneinander (Standard: alle Kerne)")->option_text("N");
  command.add_option("--zeit", o->seconds, "höchstens so lange suchen (Standard 10)")->option_text("SEKUNDEN");
  command.add_option("--schritte", o->steps, "höchstens so viele Suchschritte")->option_text("N");
  command.add_option("--saat", o->seed, "Startwert der Suche (Standard: zufällig)")->option_text("N");
  command.add_option("--speichern", o->save, "als neuen Bericht an NAME anhängen")->option_text("NAME");
  command.add_flag("--ergaenzen", o->complete, "ein System (NAME, --reihen) ergänzen");
  command.add_option("NAME", o->reportName, "mit --ergaenzen: Bericht im Berichtsverzeichnis");
  command.add_option("--bericht", o->reportNumber, "welcher Bericht der Datei (Standard: der letzte)")
      ->option_text("N");
  command.add_option("--reihen", o->rowFile, "mit --ergaenzen: Textdatei mit einer Reihe je Zeile")
      ->option_text("DATEI");
  command.footer(
      "Baut Reihen aus den Zahlen, so dass immer, wenn M der gezogenen Zahlen unter ihnen sind, eine Reihe T davon "
      "enthält (\"T wenn M\", 2 <= T <= M <= 6); Bankzahlen stehen in jeder Reihe, die Garantie gilt dann über die "
      "anderen Zahlen. Bekannte Designs (die Steiner-Systeme S(5,6,12), S(3,6,22) und S(3,6,26) und Tabellen aus "
      "eigenen Suchen; jedes auch über weniger Zahlen und mit bis zu drei Zahlen mehr), Zerlegung in Teile und eine "
      "lokale Suche, die vom besten davon ausgeht; jedes "
      "Ergebnis wird vor der Ausgabe mit der exakten Garantiematrix über alle Zahlen bewiesen. Die "
      "Suche endet nach --zeit (höchstens eine Woche), nach --schritte, an der unteren Schranke oder an der besten "
      "veröffentlichten Größe; "
      "mit einem Thread, gleicher --saat und gleichen --schritte gibt sie dieselben Reihen. Strg-C beendet sie mit "
      "dem besten bis dahin bewiesenen System (Status 1). --ergaenzen behält jede Reihe eines gespeicherten Systems "
      "und fügt wenige Reihen hinzu, die seine Lücken schließen.");
  command.callback([&run, o] { build(run, *o); });
}

}  // namespace companion
