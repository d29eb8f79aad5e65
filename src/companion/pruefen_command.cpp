// pruefen: every year file whose draws the program cannot read to the end, every year up to
// this one whose file is missing, the draws missing since the last one stored, and the entries
// of the date file that no longer fit their year file.
#include <map>
#include <set>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "core/history/draw_archive.h"
#include "core/history/draw_dates.h"
#include "core/history/year_files.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

using YearKey = std::pair<std::size_t, int>;
using YearContents = std::map<YearKey, DrawFileContents>;

// The draws the calendar holds after the last stored one, up to today.
bool nameMissingDraws(ToolRun& run, std::size_t d, const YearContents& years) {
  for (auto it = years.rbegin(); it != years.rend(); ++it) {
    if (it->first.first != d || it->second.completeDraws() == 0) continue;
    const std::optional<DrawDay> last = drawDay(d, it->first.second, it->second.completeDraws());
    if (!last) return false;
    const DrawsBetween missing = drawsBetween(d, *last, run.today);
    if (missing.count == 0) return false;
    run.out << kDrawDirectories[d].name << ": " << counted(missing.count, "Ziehung", "Ziehungen") << " seit "
            << germanDate(*missing.first) << (missing.count == 1 ? " fehlt" : " fehlen") << "\n";
    return true;
  }
  return false;
}

// Entries of the date file whose year file no longer holds their numbers in their week. The
// entries of a year file named as not readable to the end wait for it to be mended (unix2dos
// after an edit gives them back), so they are not named one by one.
int nameStaleDates(ToolRun& run, const fs::path& program, const YearContents& years,
                   const std::set<YearKey>& unreadableYears) {
  std::error_code failure;
  const DrawDates dates = loadDrawDates(program, &failure);
  const std::string file(kDrawDatesFileName);
  if (failure) {
    run.out << file << ": nicht lesbar (" << reasonText(failure) << ")\n";
    return 1;
  }
  int stale = 0;
  for (int line : dates.badLines) {
    run.out << file << ": Zeile " << line << ": kein Eintrag (ziehung;jahr;woche;datum;superzahl;z1..z6)\n";
    ++stale;
  }
  for (const auto& [key, entry] : dates.entries) {
    if (unreadableYears.count({key.dir, key.year}) != 0) continue;
    auto year = years.find({key.dir, key.year});
    const bool held = year != years.end() && key.week <= year->second.completeDraws();
    if (held && sameNumbers(year->second.draw(key.week), entry.numbers)) continue;
    run.out << file << ": " << kDrawDirectories[key.dir].name << "/" << key.year << " Woche " << key.week << ": "
            << (held ? "die Jahresdatei hat andere Zahlen" : "die Jahresdatei hat diese Woche nicht")
            << " (Datum und Superzahl gelten nicht mehr)\n";
    ++stale;
  }
  return stale;
}

void checkYearFiles(ToolRun& run) {
  const fs::path program = installedProgramDirectory(run);
  int unreadable = 0;
  bool drawsMissing = false;
  const int thisYear = static_cast<int>(run.today.year());
  YearContents years;
  std::set<YearKey> unreadableYears;
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    const DrawDirectory& drawDir = kDrawDirectories[d];
    const fs::path dir = program / drawDir.name;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
      run.out << drawDir.name << ": Verzeichnis fehlt (" << dir.string() << ")\n";
      ++unreadable;
      continue;
    }
    std::error_code dirFailure;
    const std::vector<YearFileRead> files = readYearFiles(dir, drawDir.firstYear, &dirFailure);
    if (dirFailure) {
      run.out << drawDir.name << ": Verzeichnis nicht lesbar (" << reasonText(dirFailure) << ")\n";
      ++unreadable;
      continue;
    }
    std::set<int> present;
    for (const YearFileRead& file : files) {
      present.insert(file.year);
      years[{d, file.year}] = file.contents;
      const std::string where = std::string(drawDir.name) + "/" + std::to_string(file.year);
      const DrawFileContents& c = file.contents;
      const int leftOver = static_cast<int>(c.numbers.size()) % kRowNumbers;
      if (file.failure || c.unreadText) unreadableYears.insert({d, file.year});
      if (file.failure) {
        run.out << where << ": nicht lesbar (" << reasonText(file.failure) << ")\n";
      } else if (file.link) {
        run.out << where << ": ist ein symbolischer Link; keines der Programme schreibt hinein\n";
      } else if (c.unreadText) {
        run.out << where << ": Zeile " << c.stopLine << ": hier hört das Programm auf zu lesen ("
                << counted(c.completeDraws(), "Ziehung", "Ziehungen") << " gelesen"
                << (c.bareLineFeeds ? "; Zeilenenden LF statt CR LF: unix2dos" : "") << ")\n";
      } else if (leftOver != 0) {
        // A draw stored after it would be read with the numbers of this one.
        run.out << where << ": letzte Ziehung unvollständig (" << leftOver << " von " << kRowNumbers << " Zahlen nach "
                << counted(c.completeDraws(), "Ziehung", "Ziehungen") << ")\n";
      } else {
        continue;
      }
      ++unreadable;
    }
    // The program ends with "Datei nicht gefunden" when a year without its file is chosen.
    for (int year = drawDir.firstYear; year <= thisYear; ++year) {
      if (present.count(year) != 0) continue;
      run.out << drawDir.name << "/" << year << ": fehlt\n";
      ++unreadable;
    }
    if (hasCalendar(d) && nameMissingDraws(run, d, years)) drawsMissing = true;
  }
  const int stale = nameStaleDates(run, program, years, unreadableYears);
  if (unreadable == 0) run.out << "Alle Jahresdateien sind ganz lesbar.\n";
  if (unreadable > 0)
    run.err << kToolName << ": " << unreadable
            << (unreadable == 1 ? " Jahresdatei ist nicht ganz lesbar oder fehlt\n"
                                : " Jahresdateien sind nicht ganz lesbar oder fehlen\n");
  if (drawsMissing) run.err << kToolName << ": Ziehungen fehlen (import eines Archivs der neuesten Ziehungen)\n";
  if (stale > 0)
    run.err << kToolName << ": " << counted(stale, "Eintrag", "Einträge") << " der Datumsdatei "
            << (stale == 1 ? "passt" : "passen") << " nicht mehr\n";
  if (unreadable > 0 || drawsMissing || stale > 0) run.status = kDoneInPart;
}

}  // namespace

void declarePruefen(CLI::App& command, ToolRun& run) {
  command.footer(
      "Prüft jede Jahresdatei in samstag, mittwa und mittwb: nennt jede Datei, in der das "
      "Programm vor dem Ende aufhört zu lesen (etwa Zeilenenden LF statt CR LF, eine Zeile "
      "mit Text, eine 54. Ziehung), mit der Zeile, an der es aufhört, jede, deren letzte "
      "Ziehung unvollständig ist, und jedes Jahr bis heute, dessen Datei fehlt. Nennt je "
      "Ziehungsart die Ziehungen, die seit der letzten gespeicherten bis heute fehlen, und "
      "jeden Eintrag der Datumsdatei, dessen Jahresdatei andere Zahlen hat. Schreibt nichts.");
  command.callback([&run] { checkYearFiles(run); });
}

}  // namespace companion
