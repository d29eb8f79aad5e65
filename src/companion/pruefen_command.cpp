// pruefen: every year file whose draws the program cannot read to the end.
#include <string>

#include "companion/command_table.h"
#include "core/draw_directories.h"
#include "core/year_files.h"

namespace fs = std::filesystem;

namespace {

void checkYearFiles(ToolRun& run) {
  const fs::path program = installedProgramDirectory(run);
  int unreadable = 0;
  for (const DrawDirectory& drawDir : kDrawDirectories) {
    const fs::path dir = program / drawDir.name;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
      run.out << drawDir.name << ": Verzeichnis fehlt (" << dir.string() << ")\n";
      ++unreadable;
      continue;
    }
    for (const YearFileRead& file : readYearFiles(dir, drawDir.firstYear)) {
      const std::string where = std::string(drawDir.name) + "/" + std::to_string(file.year);
      if (file.failure) {
        run.out << where << ": nicht lesbar (" << reasonText(file.failure) << ")\n";
        ++unreadable;
      } else if (file.contents.unreadText) {
        run.out << where << ": Zeile " << file.contents.stopLine << ": hier hört das Programm auf zu lesen ("
                << file.contents.completeDraws() << " Ziehungen gelesen)\n";
        ++unreadable;
      }
    }
  }
  if (unreadable == 0) {
    run.out << "Alle Jahresdateien sind ganz lesbar.\n";
  } else {
    run.err << kToolName << ": " << unreadable
            << (unreadable == 1 ? " Jahresdatei ist" : " Jahresdateien sind")
            << " nicht ganz lesbar (Zeilenenden CR LF? unix2dos nach dem Bearbeiten)\n";
    run.status = kDoneInPart;
  }
}

}  // namespace

void declarePruefen(CLI::App& command, ToolRun& run) {
  command.footer(
      "Prüft jede Jahresdatei in samstag, mittwa und mittwb: nennt jede Datei, in der das "
      "Programm vor dem Ende aufhört zu lesen (etwa Zeilenenden LF statt CR LF, eine Zeile "
      "mit Text, eine 54. Ziehung), mit der Zeile, an der es aufhört. Schreibt nichts.");
  command.callback([&run] { checkYearFiles(run); });
}
