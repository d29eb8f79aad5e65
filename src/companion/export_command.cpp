// export: the history of all three draw types as ziehung;jahr;woche;z1..z6.
#include <memory>
#include <string>

#include "companion/command_table.h"
#include "companion/draw_texts.h"
#include "companion/stored_years.h"
#include "core/base/input_quote.h"
#include "core/history/draw_archive.h"
#include "host/atomic_file.h"

using namespace core;

namespace companion {

using namespace host;

namespace fs = std::filesystem;

namespace {

// The draws the program reads from every year file; a file it does not read to the end is
// named, and only what it reads is exported.
DrawArchive readHistory(ToolRun& run, int& partial) {
  const StoredHistory stored = storedHistory(run);
  for (const HistoryProblem& p : stored.problems) {
    if (checkOnly(p) && p.kind != HistoryProblemKind::directoryMissing) continue;
    run.err << kToolName << ": " << problemText(p) << "\n";
    // A draw directory or year file not wholly exported; what the date file lacks is only named.
    if (p.kind == HistoryProblemKind::datesUnreadable || p.kind == HistoryProblemKind::dateDisagrees ||
        p.kind == HistoryProblemKind::dateTwice || p.kind == HistoryProblemKind::quotasUnreadable)
      run.status = kDoneInPart;
    else
      ++partial;
  }
  DrawArchive history;
  for (const StoredDraw& d : stored.draws) {
    // The archive form holds the calendar's days only: import places a dated draw by them.
    ArchiveDraw draw{d.numbers, d.dayFromCalendar ? d.day : std::nullopt, d.superzahl};
    history.years[drawTypeIndex(d.type)][d.year][d.week] = draw;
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
  const DrawArchive history = readHistory(run, partial);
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
      "nur die Ziehungen mit Datum (samstag, mittwa und mittwb ab 4.6.1986), die Superzahl leer, wo "
      "sie nicht bekannt ist. import liest beide Formen wieder ein. Eine Zieldatei wird als Ganzes ersetzt, nie über "
      "einen symbolischen "
      "Link und nie in einem Ziehungsverzeichnis.");
  command.callback([&run, o] { exportHistory(run, *o); });
}

}  // namespace companion
