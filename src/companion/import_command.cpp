// import: the draws of a public archive or of an export into the year files of drive C:, each
// draw in the week of its day, and the days and Superzahlen into the companion's date file.
#include <cerrno>
#include <memory>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "core/history/draw_archive.h"
#include "core/history/draw_dates.h"
#include "core/history/year_merge.h"
#include "host/atomic_file.h"
#include "host/drive_lock.h"
#include "host/drives.h"
#include "host/read_file.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

struct ImportOptions {
  std::string file;
  bool replace = false;
  bool showOnly = false;
};

struct TypeSummary {
  int added = 0;
  int replaced = 0;
  int left = 0;
  int conflicts = 0;
  int notWritten = 0;
};

std::string weeksText(int first, int last) {
  return first == last ? "KW " + std::to_string(first) : "KW " + std::to_string(first) + "–" + std::to_string(last);
}

std::string conflictText(const std::string& label, int year, const YearMerge& m) {
  const std::string where = label + "/" + std::to_string(year) + ": ";
  constexpr const char* kLeftAlone = "; das Jahr bleibt, wie es ist";
  switch (m.conflict) {
    case ConflictKind::kDifferentDraw:
      return where + "Woche " + std::to_string(m.week) + ": in der Datei " + drawText(m.fileDraw) + ", im Archiv " +
             drawText(m.archiveDraw) +
             (m.replaced > 1 ? " (und " + std::to_string(m.replaced - 1) + " Wochen mehr)" : "") + kLeftAlone +
             " (--ersetzen ersetzt die abweichenden Wochen)";
    case ConflictKind::kIncompleteDraw:
      return where + "Woche " + std::to_string(m.week) + " hat weniger als sechs Zahlen" + kLeftAlone +
             " (--ersetzen ersetzt sie)";
    case ConflictKind::kUnreadText:
      return where + "Zeile " + std::to_string(m.stopLine) + ": hier hört das Programm auf zu lesen" +
             (m.bareLineFeeds ? " (Zeilenenden LF statt CR LF: unix2dos)" : "") + kLeftAlone;
    case ConflictKind::kMissingWeeks:
      return label + " " + std::to_string(year) + ": " + weeksText(m.week, m.lastMissing) +
             (m.week == m.lastMissing ? " fehlt" : " fehlen") + " im Archiv" + kLeftAlone;
  }
  return {};
}

std::string lockRefusal(const DriveLock& lock, const fs::path& program, std::chrono::milliseconds waited) {
  const std::string file = driveLockFile(program).string();
  if (lock.failure.value() == EWOULDBLOCK)
    return "Laufwerk gesperrt: " + file + " nach " + std::to_string(waited.count() / 1000) +
           " s noch in Benutzung (Programm speichert gerade?)";
  return "Sperrdatei " + file + ": " + reasonText(lock.failure);
}

DrawArchive readArchive(const std::string& file, DrawDay today) {
  std::string bytes;
  if (std::error_code failure = readRegularFile(file, bytes))
    throw ToolError(file + ": nicht lesbar (" + reasonText(failure) + ")");
  try {
    return readDrawArchive(bytes, today);
  } catch (const ArchiveError& e) {
    throw ToolError(file + ": " + e.what() + "; nichts übernommen");
  }
}

struct YearImport {
  ToolRun& run;
  const ImportOptions& options;
  DrawDates& dates;
  bool datesChanged = false;
};

// The days and Superzahlen of the archive's weeks that the year file now holds alike.
void keepDates(YearImport& in, std::size_t dir, int year, const ArchiveYear& weeks, std::string_view yearFile) {
  const DrawFileContents now = readDrawFile(yearFile);
  for (const auto& [week, draw] : weeks) {
    if (!draw.day || week > now.completeDraws() || !sameNumbers(now.draw(week), draw.numbers)) continue;
    DrawDateEntry entry{*draw.day, draw.superzahl, draw.numbers};
    DrawDateEntry& held = in.dates.entries[{dir, year, week}];
    // A Superzahl known before stays when the archive has none for the same draw.
    if (!entry.superzahl && held.numbers == entry.numbers && held.day == entry.day) entry.superzahl = held.superzahl;
    if (held == entry) continue;
    held = entry;
    in.datesChanged = true;
  }
}

// One year: merged, written atomically, and what happened counted and named.
void importYear(YearImport& in, const fs::path& dir, std::size_t d, int year, const ArchiveYear& weeks,
                TypeSummary& summary) {
  const std::string label(kDrawDirectories[d].name);
  const std::string name = std::to_string(year);
  const std::string where = label + "/" + name;
  std::string old;
  std::error_code failure = readRegularFile(dir / name, old);
  if (failure && failure.value() != ENOENT) {
    // Not a regular file: --ersetzen cannot replace it either.
    in.run.out << where << ": nicht lesbar (" << reasonText(failure) << "); das Jahr bleibt, wie es ist\n";
    ++summary.conflicts;
    return;
  }
  const YearMerge merge = mergeYear(old, weekNumbers(weeks), in.options.replace);
  if (merge.outcome == MergeOutcome::kConflict) {
    in.run.out << conflictText(label, year, merge) << "\n";
    ++summary.conflicts;
    summary.left += merge.left;
    return;
  }
  if (merge.outcome == MergeOutcome::kWritten) {
    if (in.options.showOnly) {
      in.run.out << where << ":"
                 << (merge.added > 0 ? " " + counted(merge.added, "Ziehung", "Ziehungen") + " ergänzt" : "")
                 << (merge.replaced > 0 ? " " + counted(merge.replaced, "Ziehung", "Ziehungen") + " ersetzt" : "")
                 << "\n";
    } else if (std::error_code written = replaceFile(dir, name, merge.bytes)) {
      in.run.out << where << ": nicht geschrieben (" << reasonText(written) << "); die alte Datei bleibt\n";
      ++summary.notWritten;
      return;
    } else if (merge.replaced > 0) {
      in.run.out << where << ": " << counted(merge.replaced, "Woche", "Wochen") << " ersetzt\n";
    }
  }
  summary.added += merge.added;
  summary.replaced += merge.replaced;
  summary.left += merge.left;
  if (!in.options.showOnly) keepDates(in, d, year, weeks, merge.outcome == MergeOutcome::kWritten ? merge.bytes : old);
}

void importArchive(ToolRun& run, const ImportOptions& options) {
  const DrawArchive archive = readArchive(options.file, run.today);
  const fs::path program = programDirectory(run.driveC);
  // Every directory is checked before anything is written.
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    std::error_code ec;
    const fs::path dir = program / kDrawDirectories[d].name;
    if (!archive.years[d].empty() && !fs::is_directory(dir, ec))
      throw ToolError("Ziehungsverzeichnis fehlt: " + dir.string() + " (zuerst installieren); nichts übernommen");
  }
  // The program appends in place: no year file is read for comparing while it may be writing.
  const DriveLock lock = lockDrive(program, run.lockPatience);
  if (!lock) throw ToolFailure(lockRefusal(lock, program, run.lockPatience) + "; nichts übernommen");
  std::error_code datesFailure;
  DrawDates dates = loadDrawDates(program, &datesFailure);
  if (datesFailure)
    throw ToolFailure(drawDatesFile(program).string() + ": nicht lesbar (" + reasonText(datesFailure) +
                      "); nichts übernommen");
  YearImport in{run, options, dates};
  int refused = 0;
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    const std::string label(kDrawDirectories[d].name);
    TypeSummary summary;
    for (const auto& [year, weeks] : archive.years[d]) importYear(in, program / label, d, year, weeks, summary);
    run.out << label << ": " << counted(summary.added, "Ziehung", "Ziehungen") << " ergänzt, " << summary.replaced
            << " ersetzt, " << summary.left << " unverändert, " << counted(summary.conflicts, "Jahr", "Jahre")
            << " im Konflikt";
    if (summary.notWritten > 0) run.out << ", " << counted(summary.notWritten, "Jahr", "Jahre") << " nicht geschrieben";
    run.out << "\n";
    refused += summary.conflicts + summary.notWritten;
  }
  if (in.datesChanged) {
    if (std::error_code failure = replaceFile(program, kDrawDatesFileName, drawDatesText(dates))) {
      run.err << kToolName << ": " << drawDatesFile(program).string() << ": nicht geschrieben (" << reasonText(failure)
              << "); Datum und Superzahl der neuen Ziehungen fehlen\n";
      run.status = kDoneInPart;
    }
  }
  if (options.showOnly) run.out << "Nur gezeigt: nichts geschrieben.\n";
  if (refused > 0) {
    run.err << kToolName << ": " << counted(refused, "Jahr", "Jahre") << " nicht übernommen\n";
    run.status = kDoneInPart;
  }
}

}  // namespace

void declareImport(CLI::App& command, ToolRun& run) {
  auto options = std::make_shared<ImportOptions>();
  command.add_option("DATEI", options->file, "Archiv: CSV, JSON oder eine Ausgabe von export")->required();
  command.add_flag("--ersetzen", options->replace, "abweichende Wochen durch die des Archivs ersetzen");
  command.add_flag("--nur-zeigen", options->showOnly, "nur zeigen, was sich ändern würde");
  command.footer(
      "Bringt die Ziehungen aus DATEI in die Jahresdateien von Laufwerk C:.\n"
      "Die Form wird am Inhalt erkannt:\n"
      "  CSV    datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
      "         (die Datei des Projekts, export --form archiv)\n"
      "         2026-07-18;samstag;5;17;33;35;39;47;6\n"
      "  JSON   {\"data\":[{\"date\":\"tt.mm.jjjj\",\"Lottozahl\":[...],\n"
      "                    \"Superzahl\":n}, ...]}\n"
      "         {\"data\":[{\"date\":\"22.07.2026\",\"Lottozahl\":[3,5,10,14,25,49]}]}\n"
      "  export ziehung;jahr;woche;z1;z2;z3;z4;z5;z6 (die Ausgabe von export)\n"
      "         samstag;2026;29;5;17;33;35;39;47\n"
      "Jede Ziehung mit Datum kommt in die Woche ihres Tages (samstag; Mittwochsziehungen ab "
      "dem 6.12.2000 nach mittwa): Wochen, die die Datei hat, werden verglichen, die folgenden "
      "angehängt. Fehlt im Archiv eine Woche vor einer neuen, bleibt das Jahr, wie es ist. Eine "
      "abweichende Woche ist ein Konflikt; --ersetzen ersetzt genau diese Wochen, alle anderen "
      "Ziehungen bleiben. Datum und Superzahl hält das Werkzeug in quintob2/ziehungsdaten.csv. "
      "Ein fehlerhafter Datensatz, ein Datum vor der ersten Ziehung oder nach heute nennt seine "
      "Zeile, und nichts wird geschrieben.\n"
      "Status: 0 alles übernommen, 1 Jahre nicht übernommen, 2 falscher Aufruf oder "
      "fehlerhaftes Archiv.");
  command.callback([&run, options] { importArchive(run, *options); });
}

}  // namespace companion
