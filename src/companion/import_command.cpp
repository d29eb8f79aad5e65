// import: the draws of a public archive or of an export into the year files of drive C:, each
// draw in the week of its day, and the days and Superzahlen into the companion's date file; or
// the prize quotas and Zusatzzahlen of a quota archive into its quota file, each on the stored
// draw with its numbers.
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "companion/report_files.h"
#include "companion/text_table.h"
#include "core/history/draw_archive.h"
#include "core/history/draw_dates.h"
#include "core/history/draw_quotas.h"
#include "core/history/quota_archive.h"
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

constexpr const char* kLeftAlone = "; das Jahr bleibt, wie es ist";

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
    case ConflictKind::kShiftedWeeks:
      if (m.archiveDraw == Draw{})
        return where + "die Datei hat " + counted(static_cast<std::uint64_t>(m.fileWeek), "Ziehung", "Ziehungen") +
               ", der Kalender nur " + std::to_string(m.week) + " (die Wochen der Datei sind nicht die des Kalenders)" +
               kLeftAlone + ", auch mit --ersetzen";
      return where + "die Ziehung der Woche " + std::to_string(m.week) + " (" + drawText(m.archiveDraw) +
             ") steht in der Datei in Woche " + std::to_string(m.fileWeek) +
             " (die Datei beginnt ihr Jahr früher als der Kalender)" + kLeftAlone + ", auch mit --ersetzen";
  }
  return {};
}

std::string dayText(std::size_t dir, int year, int week) {
  const std::optional<DrawDay> day = drawDay(dir, year, week);
  return day ? " (" + germanDate(*day) + ")" : "";
}

// The drive as an import finds it: locked (unless it only shows), the temporary files of a killed
// import removed, and the date and quota files read.
struct Drive {
  fs::path program;
  DriveLock lock;
  DrawDates dates;
  DrawQuotas quotas;
  bool datesChanged = false;
  bool quotasChanged = false;
};

void removeTemporaries(ToolRun& run, const fs::path& program) {
  auto isYear = [](std::string_view name) {
    return name.size() == 4 && name.find_first_not_of("0123456789") == std::string_view::npos;
  };
  auto isCompanionFile = [](std::string_view name) {
    return name == kDrawDatesFileName || name == kDrawQuotasFileName;
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> removed{
      {"quintob2", removeLeftTemporaries(program, isCompanionFile)}};
  for (const DrawDirectory& d : kDrawDirectories)
    removed.emplace_back(std::string(d.name), removeLeftTemporaries(program / d.name, isYear));
  for (const auto& [dir, names] : removed)
    for (const std::string& name : names)
      run.err << kToolName << ": " << dir << "/" << name << ": Rest eines abgebrochenen Imports entfernt\n";
}

Drive openDrive(ToolRun& run, const ImportOptions& options) {
  Drive drive;
  drive.program = programDirectory(run.driveC);
  // Showing writes nothing, so it needs neither the lock nor write access.
  if (!options.showOnly) {
    drive.lock = lockDrive(drive.program, run.lockPatience);
    if (!drive.lock)
      throw ToolFailure(driveLockRefusal(drive.lock, drive.program, run.lockPatience) + "; nichts übernommen");
    removeTemporaries(run, drive.program);
  }
  std::error_code failure;
  drive.dates = loadDrawDates(drive.program, &failure);
  if (failure)
    throw ToolFailure(drawDatesFile(drive.program).string() + ": nicht lesbar (" + reasonText(failure) +
                      "); nichts übernommen");
  drive.quotas = loadDrawQuotas(drive.program, &failure);
  if (failure)
    throw ToolFailure(drawQuotasFile(drive.program).string() + ": nicht lesbar (" + reasonText(failure) +
                      "); nichts übernommen");
  // Lines that are no entry stay in the file as they are; the player mends them.
  for (int line : drive.dates.badLines) {
    run.err << kToolName << ": " << kDrawDatesFileName << ": Zeile " << line
            << ": kein Eintrag (ziehung;jahr;woche;datum;superzahl;z1..z6); bleibt, wie sie ist\n";
    run.status = kDoneInPart;
  }
  for (const QuotaBadLine& bad : drive.quotas.badLines) {
    run.err << kToolName << ": " << kDrawQuotasFileName << ": Zeile " << bad.number << ": " << bad.reason
            << "; bleibt, wie sie ist\n";
    run.status = kDoneInPart;
  }
  return drive;
}

void writeCompanionFiles(ToolRun& run, Drive& drive, const ImportOptions& options) {
  if (options.showOnly) return;
  if (drive.datesChanged)
    if (std::error_code failure = replaceFile(drive.program, kDrawDatesFileName, drawDatesText(drive.dates))) {
      run.err << kToolName << ": " << drawDatesFile(drive.program).string() << ": nicht geschrieben ("
              << reasonText(failure) << "); Datum und Superzahl der neuen Ziehungen fehlen\n";
      run.status = kDoneInPart;
    }
  if (drive.quotasChanged)
    if (std::error_code failure = replaceFile(drive.program, kDrawQuotasFileName, drawQuotasText(drive.quotas))) {
      run.err << kToolName << ": " << drawQuotasFile(drive.program).string() << ": nicht geschrieben ("
              << reasonText(failure) << "); die Quoten bleiben, wie sie waren\n";
      run.status = kDoneInPart;
    }
}

// --- Draw archives ---

struct YearImport {
  ToolRun& run;
  const ImportOptions& options;
  Drive& drive;
};

// The date file's entries of the archive's weeks once the year file holds `draws`: what changes,
// or the first Superzahl that differs.
struct YearDates {
  std::map<int, DrawDateEntry> changed;  // week -> new entry
  int conflictWeek = 0;
  DrawDateEntry fileEntry{}, archiveEntry{};
};

YearDates mergeYearDates(const Drive& drive, std::size_t dir, int year, const ArchiveYear& weeks,
                         const DrawFileContents& now, bool replace) {
  YearDates result;
  for (const auto& [week, draw] : weeks) {
    if (!draw.day || week > now.completeDraws() || !sameNumbers(now.draw(week), draw.numbers)) continue;
    auto held = drive.dates.entries.find({dir, year, week});
    const DrawDateEntry archive{*draw.day, draw.superzahl, draw.numbers};
    const DateMerge m = mergeDrawDate(held == drive.dates.entries.end() ? nullptr : &held->second, archive, replace);
    if (m.outcome == DateMergeOutcome::kConflict && result.conflictWeek == 0) {
      result.conflictWeek = week;
      result.fileEntry = held->second;
      result.archiveEntry = archive;
    }
    if (m.outcome == DateMergeOutcome::kChanged) result.changed[week] = m.entry;
  }
  return result;
}

// What the date and quota files hold of a week whose draw was replaced by another: no longer
// this draw's, so it goes, and is named where it held more than the calendar's day.
void dropStaleEntries(YearImport& in, std::size_t dir, int year, const DrawFileContents& before,
                      const DrawFileContents& now) {
  const std::string where = std::string(kDrawDirectories[dir].name) + "/" + std::to_string(year);
  for (int week = 1; week <= std::min(before.completeDraws(), now.completeDraws()); ++week) {
    if (sameNumbers(before.draw(week), now.draw(week))) continue;
    const DrawKey key{dir, year, week};
    auto date = in.drive.dates.entries.find(key);
    if (date != in.drive.dates.entries.end() && !sameNumbers(date->second.numbers, now.draw(week))) {
      if (date->second.superzahl)
        in.run.out << where << ": Woche " << week << ": Superzahl " << *date->second.superzahl
                   << " der alten Ziehung entfällt\n";
      in.drive.dates.entries.erase(date);
      in.drive.datesChanged = true;
    }
    auto quota = in.drive.quotas.entries.find(key);
    if (quota != in.drive.quotas.entries.end() && !sameNumbers(quota->second.numbers, now.draw(week))) {
      in.run.out << where << ": Woche " << week << ": Zusatzzahl und Quoten der alten Ziehung entfallen\n";
      in.drive.quotas.entries.erase(quota);
      in.drive.quotasChanged = true;
    }
  }
}

// The draws the merge adds or replaces, one a line, for --nur-zeigen.
void listChanges(YearImport& in, std::size_t dir, int year, std::string_view old, const YearMerge& merge) {
  const DrawFileContents before = readDrawFile(old);
  const DrawFileContents after = readDrawFile(merge.bytes);
  const std::string label(kDrawDirectories[dir].name);
  for (int week = 1; week <= after.completeDraws(); ++week) {
    const bool added = week > before.completeDraws();
    if (!added && sameNumbers(before.draw(week), after.draw(week))) continue;
    in.run.out << "  " << label << " " << year << " Woche " << week << dayText(dir, year, week) << ": "
               << drawText(after.draw(week)) << (added ? "" : " (ersetzt)") << "\n";
  }
}

// " würde"/" würden" before "ergänzt" when only showing.
const char* would(const ImportOptions& options, int count) {
  if (!options.showOnly) return "";
  return count == 1 ? " würde" : " würden";
}

// One year: merged, written atomically, and what happened counted and named.
void importYear(YearImport& in, std::size_t d, int year, const ArchiveYear& weeks, TypeSummary& summary) {
  const std::string label(kDrawDirectories[d].name);
  const std::string name = std::to_string(year);
  const std::string where = label + "/" + name;
  const fs::path dir = in.drive.program / label;
  std::string old;
  std::error_code failure = readRegularFile(dir / name, old);
  if (failure && failure.value() != ENOENT) {
    // Not a regular file: --ersetzen cannot replace it either.
    in.run.out << where << ": nicht lesbar (" << reasonText(failure) << ")" << kLeftAlone << "\n";
    ++summary.conflicts;
    return;
  }
  const YearMerge merge = mergeYear(old, weekNumbers(weeks), in.options.replace, calendarWeeks(d, year));
  if (merge.outcome == MergeOutcome::kConflict) {
    in.run.out << conflictText(label, year, merge) << "\n";
    ++summary.conflicts;
    summary.left += merge.left;
    return;
  }
  const std::string_view now = merge.outcome == MergeOutcome::kWritten ? std::string_view(merge.bytes) : old;
  const DrawFileContents contents = readDrawFile(now);
  // A changed Superzahl is a changed draw: the year stays unless the archive replaces it.
  const YearDates dates = mergeYearDates(in.drive, d, year, weeks, contents, in.options.replace);
  if (dates.conflictWeek != 0) {
    in.run.out << where << ": Woche " << dates.conflictWeek << dayText(d, year, dates.conflictWeek)
               << ": Superzahl in der Datei " << *dates.fileEntry.superzahl << ", im Archiv "
               << *dates.archiveEntry.superzahl << kLeftAlone << " (--ersetzen ersetzt die abweichenden Wochen)\n";
    ++summary.conflicts;
    summary.left += merge.left;
    return;
  }
  const int superzahlen =
      static_cast<int>(std::count_if(dates.changed.begin(), dates.changed.end(), [&](const auto& c) {
        auto held = in.drive.dates.entries.find({d, year, c.first});
        return held != in.drive.dates.entries.end() && held->second.superzahl && c.second.superzahl &&
               sameNumbers(held->second.numbers, c.second.numbers) && held->second.superzahl != c.second.superzahl;
      }));
  if (merge.outcome == MergeOutcome::kWritten) {
    if (in.options.showOnly) {
      in.run.out
          << where << ":"
          << (merge.added > 0 ? " " + counted(merge.added, "Ziehung würde", "Ziehungen würden") + " ergänzt" : "")
          << (merge.replaced > 0 ? " " + counted(merge.replaced, "Ziehung würde", "Ziehungen würden") + " ersetzt" : "")
          << "\n";
      listChanges(in, d, year, old, merge);
    } else if (std::error_code written = replaceFile(dir, name, merge.bytes)) {
      in.run.out << where << ": nicht geschrieben (" << reasonText(written) << "); die alte Datei bleibt\n";
      ++summary.notWritten;
      return;
    } else if (merge.replaced > 0) {
      in.run.out << where << ": " << counted(merge.replaced, "Woche", "Wochen") << " ersetzt\n";
    }
  }
  if (superzahlen > 0)
    in.run.out << where << ": " << counted(superzahlen, "Superzahl", "Superzahlen") << would(in.options, superzahlen)
               << " ersetzt\n";
  summary.added += merge.added;
  summary.replaced += merge.replaced;
  summary.left += merge.left;
  if (in.options.showOnly) return;
  if (merge.replaced > 0) dropStaleEntries(in, d, year, readDrawFile(old), contents);
  for (const auto& [week, entry] : dates.changed) in.drive.dates.entries[{d, year, week}] = entry;
  if (!dates.changed.empty()) in.drive.datesChanged = true;
}

DrawArchive readArchive(const std::string& file, std::string_view bytes, DrawDay today) {
  try {
    return readDrawArchive(bytes, today);
  } catch (const ArchiveError& e) {
    throw ToolError(file + ": " + e.what() + "; nichts übernommen");
  }
}

void importDraws(ToolRun& run, const ImportOptions& options, std::string_view bytes) {
  const DrawArchive archive = readArchive(options.file, bytes, run.today);
  const fs::path program = programDirectory(run.driveC);
  // Every directory is checked before anything is written.
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    std::error_code ec;
    const fs::path dir = program / kDrawDirectories[d].name;
    if (!archive.years[d].empty() && !fs::is_directory(dir, ec))
      throw ToolError("Ziehungsverzeichnis fehlt: " + dir.string() + " (zuerst installieren); nichts übernommen");
  }
  // The program appends in place: no year file is read for comparing while it may be writing.
  Drive drive = openDrive(run, options);
  YearImport in{run, options, drive};
  int refused = 0;
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    const std::string label(kDrawDirectories[d].name);
    TypeSummary summary;
    for (const auto& [year, weeks] : archive.years[d]) importYear(in, d, year, weeks, summary);
    run.out << label << ": " << counted(summary.added, "Ziehung", "Ziehungen") << would(options, summary.added)
            << " ergänzt, " << groupedCount(summary.replaced) << would(options, summary.replaced) << " ersetzt, "
            << groupedCount(summary.left) << " unverändert, " << counted(summary.conflicts, "Jahr", "Jahre")
            << " im Konflikt";
    if (summary.notWritten > 0) run.out << ", " << counted(summary.notWritten, "Jahr", "Jahre") << " nicht geschrieben";
    run.out << "\n";
    refused += summary.conflicts + summary.notWritten;
  }
  writeCompanionFiles(run, drive, options);
  if (options.showOnly) run.out << "Nur gezeigt: nichts geschrieben.\n";
  if (refused > 0) {
    run.err << kToolName << ": " << counted(refused, "Jahr", "Jahre") << " nicht übernommen\n";
    run.status = kDoneInPart;
  }
}

// --- Quota archives ---

struct QuotaSummary {
  int added = 0;
  int replaced = 0;
  int left = 0;
  int conflicts = 0;
  int withoutDraw = 0;
  std::string firstWithoutDraw;
};

std::string quotaValueText(const DrawQuotaEntry& e, const std::string& field) {
  if (field == "Zusatzzahl") return e.zusatzzahl ? std::to_string(*e.zusatzzahl) : "keine";
  if (field == "Währung") return e.currency ? std::string(currencyName(*e.currency)) : "keine";
  for (std::size_t c = 0; c < kQuotaClasses; ++c)
    if (kQuotaClassNames[c] == field) return e.quotas[c] && e.currency ? quotaText(*e.quotas[c], *e.currency) : "keine";
  return {};
}

void importQuotas(ToolRun& run, const ImportOptions& options, std::string_view bytes) {
  QuotaArchive archive;
  try {
    archive = readQuotaArchive(bytes);
  } catch (const ArchiveError& e) {
    throw ToolError(options.file + ": " + e.what() + "; nichts übernommen");
  }
  Drive drive = openDrive(run, options);
  std::map<std::pair<std::size_t, int>, DrawFileContents> years;
  const StoredDrawLookup stored = [&](const DrawKey& key) -> std::optional<Draw> {
    auto [it, fresh] = years.try_emplace({key.dir, key.year});
    if (fresh) {
      std::string yearFile;
      const fs::path file = drive.program / kDrawDirectories[key.dir].name / std::to_string(key.year);
      if (!readRegularFile(file, yearFile)) it->second = readDrawFile(yearFile);
    }
    if (key.week > it->second.completeDraws()) return std::nullopt;
    return it->second.draw(key.week);
  };
  QuotaSummary summary;
  for (const QuotaArchiveEntry& e : archive.entries) {
    const std::optional<DrawKey> key = quotaDrawKey(e, stored);
    if (!key) {
      if (summary.withoutDraw++ == 0)
        summary.firstWithoutDraw = germanDate(e.quotas.day) + " " + drawText(e.quotas.numbers);
      continue;
    }
    DrawQuotaEntry incoming = e.quotas;
    incoming.day = *drawDay(key->dir, key->year, key->week);  // the calendar's, not the archive's
    if (!e.bonusNumbers.empty()) {
      const DrawDateEntry* date = drive.dates.find(*key, incoming.numbers);
      incoming.zusatzzahl =
          readBonusNumbers(e.bonusNumbers, incoming.day, incoming.numbers, date ? date->superzahl : std::nullopt)
              .zusatzzahl;
    }
    // An entry that says nothing of the draw (no quota, no Zusatzzahl) is passed over.
    if (!incoming.zusatzzahl && std::none_of(incoming.quotas.begin(), incoming.quotas.end(),
                                             [](const std::optional<Quota>& q) { return q.has_value(); }))
      continue;
    auto held = drive.quotas.entries.find(*key);
    const QuotaMerge m =
        mergeDrawQuota(held == drive.quotas.entries.end() ? nullptr : &held->second, incoming, options.replace);
    const std::string where = std::string(kDrawDirectories[key->dir].name) + "/" + std::to_string(key->year) +
                              ": Woche " + std::to_string(key->week) + " (" + germanDate(incoming.day) + ")";
    switch (m.outcome) {
      case DateMergeOutcome::kUnchanged: ++summary.left; break;
      case DateMergeOutcome::kConflict:
        run.out << where << ": " << m.firstDifference << " in der Datei "
                << quotaValueText(held->second, m.firstDifference) << ", im Archiv "
                << quotaValueText(incoming, m.firstDifference)
                << "; die Quoten bleiben, wie sie sind (--ersetzen ersetzt sie)\n";
        ++summary.conflicts;
        break;
      case DateMergeOutcome::kChanged:
        const bool replacing =
            held != drive.quotas.entries.end() && sameNumbers(held->second.numbers, incoming.numbers);
        ++(replacing ? summary.replaced : summary.added);
        if (options.showOnly)
          run.out << "  " << where << ": " << drawText(incoming.numbers) << (replacing ? " (ersetzt)" : "") << "\n";
        drive.quotas.entries[*key] = m.entry;
        drive.quotasChanged = true;
        break;
    }
  }
  run.out << "quoten: " << counted(summary.added, "Ziehung", "Ziehungen") << would(options, summary.added)
          << " ergänzt, " << groupedCount(summary.replaced) << would(options, summary.replaced) << " ersetzt, "
          << groupedCount(summary.left) << " unverändert, " << groupedCount(summary.conflicts) << " im Konflikt, "
          << groupedCount(summary.withoutDraw) << " ohne gespeicherte Ziehung\n";
  if (archive.otherGame > 0)
    run.out << counted(archive.otherGame, "Eintrag", "Einträge")
            << " mit sieben Zahlen übergangen (ein anderes Spiel, kein 6 aus 49)\n";
  writeCompanionFiles(run, drive, options);
  if (options.showOnly) run.out << "Nur gezeigt: nichts geschrieben.\n";
  if (summary.withoutDraw > 0) {
    run.err << kToolName << ": " << counted(summary.withoutDraw, "Quote", "Quoten")
            << " ohne gespeicherte Ziehung mit ihren Zahlen (die erste: " << summary.firstWithoutDraw
            << "); zuerst die Ziehungen importieren\n";
    run.status = kDoneInPart;
  }
  if (summary.conflicts > 0) {
    run.err << kToolName << ": " << counted(summary.conflicts, "Ziehung", "Ziehungen") << " mit anderen Quoten\n";
    run.status = kDoneInPart;
  }
}

void importArchive(ToolRun& run, const ImportOptions& options) {
  std::string bytes;
  if (std::error_code failure = readRegularFile(options.file, bytes))
    throw ToolError(options.file + ": nicht lesbar (" + reasonText(failure) + ")");
  if (isQuotaArchive(bytes))
    importQuotas(run, options, bytes);
  else
    importDraws(run, options, bytes);
}

}  // namespace

void declareImport(CLI::App& command, ToolRun& run) {
  auto options = std::make_shared<ImportOptions>();
  command.add_option("DATEI", options->file, "Archiv von Ziehungen oder Quoten")->required();
  command.add_flag("--ersetzen", options->replace, "abweichende Wochen und Quoten ersetzen");
  command.add_flag("--nur-zeigen", options->showOnly, "nur zeigen, was sich ändern würde");
  command.footer(
      "Bringt die Ziehungen aus DATEI in die Jahresdateien von Laufwerk C:.\n"
      "Die Form wird am Inhalt erkannt:\n"
      "  CSV    datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
      "         (die Datei des Projekts, export --form archiv;\n"
      "         ziehung: samstag, mittwa, mittwb, mittwoch = mittwa)\n"
      "         2026-07-18;samstag;5;17;33;35;39;47;6\n"
      "  JSON   {\"data\":[{\"date\":\"tt.mm.jjjj\",\"Lottozahl\":[...],\n"
      "                    \"Superzahl\":n}, ...]}\n"
      "         {\"data\":[{\"date\":\"22.07.2026\",\"Lottozahl\":[3,5,10,14,25,49]}]}\n"
      "  export ziehung;jahr;woche;z1;z2;z3;z4;z5;z6 (die Ausgabe von export)\n"
      "         samstag;2026;29;5;17;33;35;39;47\n"
      "Jede Ziehung mit Datum kommt in die Woche ihres Tages (samstag; die "
      "Mittwochsziehungen A und B ab dem 4.6.1986 nach mittwa und mittwb, ab dem 6.12.2000 "
      "nur noch mittwa): Wochen, die die Datei hat, werden verglichen, die folgenden "
      "angehängt. Fehlt im Archiv eine Woche vor einer neuen, bleibt das Jahr, wie es ist. Eine "
      "abweichende Woche oder Superzahl ist ein Konflikt; --ersetzen ersetzt genau diese Wochen, "
      "alle anderen Ziehungen bleiben. Steht eine Ziehung des Archivs in der Datei in einer "
      "späteren Woche (ihr Jahr beginnt früher als der Kalender), bleibt das Jahr auch mit "
      "--ersetzen. Datum und Superzahl hält das Werkzeug in quintob2/ziehungsdaten.csv. "
      "Ein fehlerhafter Datensatz, ein Datum vor der ersten Ziehung oder nach heute, ein Jahr "
      "nach dem laufenden nennt seine Zeile, und nichts wird geschrieben.\n"
      "Quoten (Zusatzzahl und Gewinn je Klasse) kommen nach quintob2/ziehungsquoten.csv:\n"
      "  CSV    ziehung;datum;z1;...;z6;zusatzzahl;waehrung;6+SZ;6;5+ZZ;...;2+SZ\n"
      "         (Beträge in Pfennig oder Cent; die Datei quoten-6aus49.csv des Projekts)\n"
      "  JSON   [{\"draw_date\":\"2013-05-04\",\"regular_numbers\":[...],\n"
      "           \"bonus_numbers\":[-1,8],\"prize_distribution\":{\"6 + SZ\":...}}, ...]\n"
      "Eine Quote gehört zu der gespeicherten Ziehung mit ihren Zahlen (höchstens drei Tage "
      "neben ihrem Datum); sie ändert nie Zahlen. Andere Quoten als die gespeicherten sind ein "
      "Konflikt (--ersetzen ersetzt sie); Quoten ohne gespeicherte Ziehung werden genannt.\n"
      "--nur-zeigen listet die Ziehungen, schreibt nichts und braucht kein Schreibrecht.\n"
      "Status: 0 alles übernommen, 1 Jahre oder Quoten nicht übernommen oder unlesbare Zeilen "
      "in ziehungsdaten.csv, 2 falscher Aufruf oder fehlerhaftes Archiv.");
  command.callback([&run, options] { importArchive(run, *options); });
}

}  // namespace companion
