// export: the history of all three draw types as ziehung;jahr;woche;z1..z6.
#include <memory>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "core/base/input_quote.h"
#include "core/history/draw_archive.h"
#include "core/history/draw_dates.h"
#include "core/history/year_files.h"
#include "host/atomic_file.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

// The draws the program reads from every year file; a file it does not read to the end is
// named, and only what it reads is exported.
DrawArchive readHistory(ToolRun& run, const fs::path& program, int& partial) {
  DrawArchive history;
  const DrawDates dates = loadDrawDates(program);
  for (std::size_t d = 0; d < kDrawDirectories.size(); ++d) {
    const DrawDirectory& drawDir = kDrawDirectories[d];
    const fs::path dir = program / drawDir.name;
    std::error_code dirFailure;
    const std::vector<YearFileRead> files = readYearFiles(dir, drawDir.firstYear, &dirFailure);
    if (dirFailure) {
      run.err << kToolName << ": " << drawDir.name << ": Verzeichnis nicht lesbar (" << reasonText(dirFailure)
              << "), nichts davon ausgegeben\n";
      ++partial;
    }
    for (const YearFileRead& file : files) {
      const std::string where = std::string(drawDir.name) + "/" + std::to_string(file.year);
      if (file.failure) {
        run.err << kToolName << ": " << where << ": nicht lesbar (" << reasonText(file.failure)
                << "), nicht ausgegeben\n";
        ++partial;
        continue;
      }
      const DrawFileContents& contents = file.contents;
      if (contents.unreadText || contents.numbers.size() % kRowNumbers != 0) {
        run.err << kToolName << ": " << where << ": nur die ersten "
                << counted(contents.completeDraws(), "Ziehung", "Ziehungen")
                << " ausgegeben; das Programm liest die Datei nicht weiter (pruefen nennt die Zeile)\n";
        ++partial;
      }
      for (int week = 1; week <= contents.completeDraws(); ++week) {
        // The day by the calendar; the Superzahl from the date file while it holds this draw.
        ArchiveDraw draw{contents.draw(week), drawDay(d, file.year, week), std::nullopt};
        if (const DrawDateEntry* entry = dates.find({d, file.year, week}, draw.numbers))
          draw.superzahl = entry->superzahl;
        history.years[d][file.year][week] = draw;
      }
    }
  }
  return history;
}

bool sameDirectory(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

void writeExport(const fs::path& program, const std::string& file, const std::string& text) {
  const fs::path target = fs::absolute(file);
  const fs::path dir = target.parent_path();
  // An export named like a year file must never replace one.
  for (const DrawDirectory& drawDir : kDrawDirectories)
    if (sameDirectory(dir, program / drawDir.name))
      throw ToolError(file + ": nicht in ein Ziehungsverzeichnis schreiben");
  if (std::error_code failure = replaceFile(dir, target.filename().string(), text))
    throw ToolError(file + ": nicht geschrieben (" + reasonText(failure) + ")");
}

struct ExportOptions {
  std::string file;
  std::string form = "export";
};

void exportHistory(ToolRun& run, const ExportOptions& o) {
  if (o.form != "export" && o.form != "archiv")
    throw ToolError("--form: \"" + quotedInput(o.form) + "\" ist keine Form (export oder archiv)");
  const fs::path program = installedProgramDirectory(run);
  int partial = 0;
  const DrawArchive history = readHistory(run, program, partial);
  const std::string text = o.form == "archiv" ? archiveText(history) : exportText(history);
  if (o.file.empty() || o.file == "-")
    run.out << text;
  else
    writeExport(program, o.file, text);
  if (partial > 0) {
    run.err << kToolName << ": " << counted(partial, "Jahresdatei oder Verzeichnis", "Jahresdateien oder Verzeichnisse")
            << " nicht ganz ausgegeben\n";
    run.status = kDoneInPart;
  }
}

}  // namespace

void declareExport(CLI::App& command, ToolRun& run) {
  auto o = std::make_shared<ExportOptions>();
  command.add_option("DATEI", o->file, "Zieldatei (ohne sie oder mit -: die Standardausgabe)");
  command.add_option("--form", o->form, "export (Voreinstellung) oder archiv");
  command.footer(
      "Gibt die Ziehungen aller Jahresdateien von samstag, mittwa und mittwb aus, eine "
      "Zeile je Ziehung: ziehung;jahr;woche;z1;z2;z3;z4;z5;z6. Die Woche ist der Platz "
      "in der Jahresdatei (die Dateien kennen kein Datum). Mit --form archiv die Form der "
      "öffentlichen Aufzeichnung, nach Datum: datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl, "
      "nur die Ziehungen mit Datum (samstag, mittwa ab 6.12.2000), die Superzahl leer, wo "
      "sie nicht bekannt ist. import liest beide Formen wieder ein. Eine Zieldatei wird als Ganzes ersetzt, nie über "
      "einen symbolischen "
      "Link und nie in einem Ziehungsverzeichnis.");
  command.callback([&run, o] { exportHistory(run, *o); });
}

}  // namespace companion
