#include "companion/stored_years.h"

#include "companion/draw_texts.h"
#include "core/history/draw_dates.h"
#include "host/error_text.h"

using namespace core;

namespace companion {

using host::reasonText;

StoredHistory storedHistory(const ToolRun& run, const HistoryRequest& request) {
  return readStoredHistory(installedProgramDirectory(run), request);
}

std::string yearName(DrawType type, int year) { return std::string(drawTypeName(type)) + "/" + std::to_string(year); }

bool unreadable(const HistoryProblem& p) {
  return p.kind == HistoryProblemKind::directoryUnreadable || p.kind == HistoryProblemKind::yearUnreadable;
}

std::string problemText(const HistoryProblem& p) {
  const std::string dir(drawTypeName(p.type));
  const std::string year = yearName(p.type, p.year);
  const std::string week = year + " Woche " + std::to_string(p.week);
  const std::string dates(kDrawDatesFileName);
  switch (p.kind) {
    case HistoryProblemKind::directoryMissing: return dir + ": Verzeichnis fehlt (" + p.path.string() + ")";
    case HistoryProblemKind::directoryUnreadable:
      return dir + ": Verzeichnis nicht lesbar (" + reasonText(p.reason) + ")";
    case HistoryProblemKind::yearUnreadable: return year + ": nicht lesbar (" + reasonText(p.reason) + ")";
    case HistoryProblemKind::yearLink:
      return year + ": ist ein symbolischer Link; keines der Programme schreibt hinein";
    case HistoryProblemKind::yearPartlyRead:
      return year + ": Zeile " + std::to_string(p.line) + ": hier hört das Programm auf zu lesen (" +
             counted(static_cast<std::uint64_t>(p.drawsRead), "Ziehung", "Ziehungen") + " gelesen" +
             (p.bareLineFeeds ? "; Zeilenenden LF statt CR LF: unix2dos" : "") + ")";
    case HistoryProblemKind::yearIncomplete:
      // A draw stored after it would be read with the numbers of this one.
      return year + ": letzte Ziehung unvollständig (" + std::to_string(p.leftOver) + " von " +
             std::to_string(kRowNumbers) + " Zahlen nach " +
             counted(static_cast<std::uint64_t>(p.drawsRead), "Ziehung", "Ziehungen") + ")";
    case HistoryProblemKind::numberTwice:
      return year + " Nr " + std::to_string(p.week) + ": " + drawText(p.numbers) +
             " hat eine Zahl doppelt, nicht gezählt";
    case HistoryProblemKind::datesUnreadable:
      return dates + ": nicht lesbar (" + reasonText(p.reason) + "), ohne Tage und Superzahlen daraus";
    case HistoryProblemKind::datesBadLine:
      return dates + ": Zeile " + std::to_string(p.line) + ": kein Eintrag (ziehung;jahr;woche;datum;superzahl;z1..z6)";
    case HistoryProblemKind::dateDisagrees:
      return dates + ": " + week + ": " + germanDate(*p.day) +
             " ist nicht der Tag dieser Ziehung im Kalender (Datum und Superzahl nicht gezählt)";
    case HistoryProblemKind::dateTwice:
      return dates + ": " + week + ": " + germanDate(*p.day) +
             " steht schon bei einer früheren Woche (Datum und Superzahl nicht gezählt)";
    case HistoryProblemKind::quotasUnreadable:
      return std::string(kDrawQuotasFileName) + ": nicht lesbar (" + reasonText(p.reason) +
             "), ohne Zusatzzahlen und Quoten daraus";
    case HistoryProblemKind::quotasBadLine:
      return std::string(kDrawQuotasFileName) + ": Zeile " + std::to_string(p.line) + ": kein Eintrag (" + p.text + ")";
    case HistoryProblemKind::dateStale:
      return dates + ": " + week + ": " +
             (p.weekHeld ? "die Jahresdatei hat andere Zahlen" : "die Jahresdatei hat diese Woche nicht") +
             " (Datum und Superzahl gelten nicht mehr)";
  }
  return "";
}

bool checkOnly(const HistoryProblem& p) {
  return p.kind == HistoryProblemKind::directoryMissing || p.kind == HistoryProblemKind::datesBadLine ||
         p.kind == HistoryProblemKind::quotasBadLine || p.kind == HistoryProblemKind::dateStale ||
         p.kind == HistoryProblemKind::yearLink;
}

void reportProblems(ToolRun& run, const StoredHistory& history, bool missingIsWrong) {
  for (const HistoryProblem& p : history.problems) {
    if (unreadable(p)) throw ToolFailure(problemText(p));
    if (p.kind == HistoryProblemKind::directoryMissing && missingIsWrong) throw ToolError(problemText(p));
  }
  for (const HistoryProblem& p : history.problems) {
    if (checkOnly(p)) continue;
    run.err << kToolName << ": " << problemText(p) << "\n";
    run.status = kDoneInPart;
  }
}

}  // namespace companion
