// pruefen: every year file whose draws the program cannot read to the end, every year up to
// this one whose file is missing, the draws missing since the last one stored, and the entries
// of the date file that no longer fit their year file.
#include <algorithm>
#include <map>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "companion/stored_years.h"
#include "core/history/draw_calendar.h"
#include "core/history/stored_history.h"

using namespace core;

namespace companion {

using namespace host;

namespace {

// The draws of one type the calendar holds up to `dueDay` that the year files lack, from the
// first year holding a draw on: each run of missing draws as its count and first day. The draws
// of a year file that cannot be read are missing to the program too.
std::vector<DrawsBetween> missingDraws(DrawType type, const StoredHistory& h, DrawDay dueDay) {
  const std::size_t d = drawTypeIndex(type);
  std::map<int, int> stored;
  for (const StoredDraw& draw : h.draws)
    if (draw.type == type) stored[draw.year] = std::max(stored[draw.year], draw.week);
  // A draw with a number twice is stored, if wrongly; it is named as such.
  for (const HistoryProblem& p : h.problems)
    if (p.type == type && p.kind == HistoryProblemKind::numberTwice) stored[p.year] = std::max(stored[p.year], p.week);
  std::vector<DrawsBetween> runs;
  if (stored.empty()) return runs;
  const int dueYear = static_cast<int>(dueDay.year());
  bool open = false;  // the last run reaches the end of its year
  for (int year = stored.begin()->first; year <= dueYear; ++year) {
    const int held = stored.count(year) != 0 ? stored[year] : 0;
    const int due =
        year < dueYear ? calendarWeeks(d, year) : drawsBetween(d, std::chrono::year{year - 1} / 12 / 31, dueDay).count;
    if (due > held) {
      if (open && held == 0)
        runs.back().count += due;
      else
        runs.push_back({due - held, drawDay(d, year, held + 1)});
    }
    open = due > held ? due == calendarWeeks(d, year) : (open && due == 0);
  }
  return runs;
}

void checkYearFiles(ToolRun& run) {
  int unreadable = 0;
  bool drawsMissing = false;
  int stale = 0;
  int quotaProblems = 0;
  const int thisYear = static_cast<int>(run.today.year());
  const StoredHistory h = storedHistory(run);
  const DrawDay dueDay = lastDueDay(run.today, run.timeOfDay);
  auto name = [&](const HistoryProblem& p) { run.out << problemText(p) << "\n"; };
  for (DrawType type : kDrawTypes) {
    const DrawDirectory& drawDir = drawTypeOf(type);
    bool dirRead = true;
    for (const HistoryProblem& p : h.problems) {
      if (p.type != type) continue;
      switch (p.kind) {
        case HistoryProblemKind::directoryMissing:
        case HistoryProblemKind::directoryUnreadable: dirRead = false; [[fallthrough]];
        case HistoryProblemKind::yearUnreadable:
        case HistoryProblemKind::yearLink:
        case HistoryProblemKind::yearPartlyRead:
        case HistoryProblemKind::yearIncomplete:
        case HistoryProblemKind::numberTwice:
          name(p);
          ++unreadable;
          break;
        default: break;
      }
    }
    if (!dirRead) continue;
    // The program ends with "Datei nicht gefunden" when a year without its file is chosen.
    const std::vector<int>& present = h.yearsPresent[drawTypeIndex(type)];
    for (int year = drawDir.firstYear; year <= thisYear; ++year) {
      if (std::find(present.begin(), present.end(), year) != present.end()) continue;
      run.out << yearName(type, year) << ": fehlt\n";
      ++unreadable;
    }
    if (!hasCalendar(drawTypeIndex(type))) continue;
    for (const DrawsBetween& missing : missingDraws(type, h, dueDay)) {
      run.out << drawDir.name << ": " << counted(static_cast<std::uint64_t>(missing.count), "Ziehung", "Ziehungen")
              << " seit " << germanDate(*missing.first) << (missing.count == 1 ? " fehlt" : " fehlen") << "\n";
      drawsMissing = true;
    }
  }
  for (const HistoryProblem& p : h.problems) {
    switch (p.kind) {
      case HistoryProblemKind::datesUnreadable:
      case HistoryProblemKind::datesBadLine:
      case HistoryProblemKind::dateDisagrees:
      case HistoryProblemKind::dateTwice:
      case HistoryProblemKind::dateStale:
        name(p);
        ++stale;
        break;
      case HistoryProblemKind::quotasUnreadable:
      case HistoryProblemKind::quotasBadLine:
        name(p);
        ++quotaProblems;
        break;
      default: break;
    }
  }
  if (unreadable == 0) run.out << "Alle Jahresdateien sind ganz lesbar.\n";
  if (unreadable > 0)
    run.err << kToolName << ": " << unreadable
            << (unreadable == 1 ? " Jahresdatei ist nicht ganz lesbar oder fehlt\n"
                                : " Jahresdateien sind nicht ganz lesbar oder fehlen\n");
  if (drawsMissing) run.err << kToolName << ": Ziehungen fehlen (import eines Archivs der neuesten Ziehungen)\n";
  if (stale > 0)
    run.err << kToolName << ": " << counted(static_cast<std::uint64_t>(stale), "Eintrag", "Einträge")
            << " der Datumsdatei " << (stale == 1 ? "passt" : "passen") << " nicht mehr\n";
  if (quotaProblems > 0)
    run.err << kToolName << ": " << kDrawQuotasFileName
            << ": nicht ganz lesbar (Zusatzzahlen und Quoten fehlen dort)\n";
  if (unreadable > 0 || drawsMissing || stale > 0 || quotaProblems > 0) run.status = kDoneInPart;
}

}  // namespace

void declarePruefen(CLI::App& command, ToolRun& run) {
  command.footer(
      "Prüft jede Jahresdatei in samstag, mittwa und mittwb: nennt jede Datei, in der das "
      "Programm vor dem Ende aufhört zu lesen (etwa Zeilenenden LF statt CR LF, eine Zeile "
      "mit Text, eine 54. Ziehung), mit der Zeile, an der es aufhört, jede, deren letzte "
      "Ziehung unvollständig ist, und jedes Jahr bis heute, dessen Datei fehlt. Nennt je "
      "Ziehungsart die Ziehungen, die bis heute in den Jahresdateien fehlen (eine Ziehung zählt ab 20 Uhr "
      "ihres Tages), jede Ziehung mit einer Zahl doppelt, die keiner der Befehle zählt, und "
      "jeden Eintrag der Datumsdatei, dessen Jahresdatei andere Zahlen hat oder dessen Tag nicht der "
      "des Kalenders ist. Schreibt nichts.");
  command.callback([&run] { checkYearFiles(run); });
}

}  // namespace companion
