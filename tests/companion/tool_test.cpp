#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <cstdlib>
#include <fstream>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "companion/command_table.h"
#include "companion/tool_fixture.h"

using namespace console;
using namespace core;
using namespace state;
using namespace companion;

namespace {

std::size_t columns(const std::string& line) {
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST(Tool, HelpIsGermanAndListsEveryCommand) {
  TempDrive drive;
  ToolResult r = runToolOn(drive, {"--help"});
  EXPECT_EQ(r.status, kDone);
  EXPECT_NE(r.out.find("Aufruf:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("pruefen"), std::string::npos) << r.out;
  ToolResult sub = runToolOn(drive, {"pruefen", "--help"});
  EXPECT_EQ(sub.status, kDone);
  EXPECT_NE(sub.out.find("Jahresdatei"), std::string::npos) << sub.out;
}

TEST(Tool, EveryHelpFitsEightyColumnsAndKeepsItsWords) {
  TempDrive drive;
  std::vector<std::vector<std::string>> asks{{"--help"}};
  for (const ToolCommand& command : toolCommands()) asks.push_back({command.name, "--help"});
  for (const auto& ask : asks) {
    const std::string help = runToolOn(drive, ask).out;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) EXPECT_LE(columns(line), 80u) << ask[0] << ": " << line;
  }
  // A broken paragraph loses no word and keeps its end.
  std::string words;
  std::istringstream in(runToolOn(drive, {"pruefen", "--help"}).out);
  for (std::string word; in >> word;) words += word + " ";
  EXPECT_TRUE(words.ends_with("nicht der des Kalenders ist. Schreibt nichts. ")) << words;
}

TEST(Tool, WrongUseIsOneGermanLineAndStatusTwo) {
  TempDrive drive;
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  for (const Case& c : {Case{{}, "kein Befehl angegeben"}, Case{{"gibtsnicht"}, "unbekannter Befehl: gibtsnicht"},
                        Case{{"pruefen", "--quatsch"}, "unerwartete Angabe: --quatsch"}}) {
    ToolResult r = runToolOn(drive, c.args);
    EXPECT_EQ(r.status, kWrongUse);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

// Every year file of a draw type up to this year, as the installer and the program keep them.
void fullTree(const TempDrive& drive) {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  drive.yearFiles(std::max(2030, static_cast<int>(std::chrono::year_month_day(today).year())));
}

TEST(Pruefen, NamesEveryYearFileTheProgramStopsReadingEarlyOrThatIsMissing) {
  TempDrive drive;
  fullTree(drive);
  drive.file("samstag/1994", " 3 \r\n 7 \r\n 19 \r\n 27 \r\n 38 \r\n 45 \r\n");
  drive.file("samstag/1995", " 3 \n 7 \n 19 \n");
  drive.file("samstag/1996", " 3 \r\n 7 \r\n 19 \r\n");
  std::filesystem::remove(drive.dir("samstag") / "1997");
  drive.file("mittwa/2001", " 3 \r\n 0 \r\n 9 \r\n");
  ToolResult r = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_EQ(r.out,
            "samstag/1995: Zeile 2: hier hört das Programm auf zu lesen (0 Ziehungen gelesen; Zeilenenden LF "
            "statt CR LF: unix2dos)\n"
            "samstag/1996: letzte Ziehung unvollständig (3 von 6 Zahlen nach 0 Ziehungen)\n"
            "samstag/1997: fehlt\n"
            "samstag: 1.720 Ziehungen seit 08.01.1994 fehlen\n"
            "mittwa/2001: Zeile 2: hier hört das Programm auf zu lesen (0 Ziehungen gelesen)\n");
  EXPECT_NE(r.err.find("4 Jahresdateien sind nicht ganz lesbar oder fehlen\n"), std::string::npos) << r.err;
}

// A FIFO or a directory named like a year: named in German, never waited on, by both commands
// that read every year file.
TEST(Pruefen, AYearFileThatIsNoFileIsNamedAndExportLeavesItOut) {
  TempDrive drive;
  fullTree(drive);
  drive.file("samstag/1994", " 3 \r\n 7 \r\n 19 \r\n 27 \r\n 38 \r\n 45 \r\n");
  std::filesystem::remove(drive.dir("samstag") / "1996");
  ASSERT_EQ(::mkfifo((drive.dir("samstag") / "1996").c_str(), 0600), 0);
  std::filesystem::remove(drive.dir("mittwb") / "1990");
  std::filesystem::create_directory(drive.dir("mittwb") / "1990");
  ToolResult checked = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(checked.status, kDoneInPart);
  EXPECT_EQ(checked.out,
            "samstag/1996: nicht lesbar (keine gewöhnliche Datei)\n"
            "samstag: 1.720 Ziehungen seit 08.01.1994 fehlen\n"
            "mittwb/1990: nicht lesbar (ist ein Verzeichnis)\n");
  ToolResult exported = runToolOn(drive, {"export"});
  EXPECT_EQ(exported.status, kDoneInPart);
  EXPECT_EQ(exported.out, "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\nsamstag;1994;1;3;7;19;27;38;45\n");
  EXPECT_NE(exported.err.find("quintob2-werkzeug: samstag/1996: nicht lesbar (keine gewöhnliche Datei)\n"),
            std::string::npos)
      << exported.err;
}

TEST(Pruefen, AllReadableAndNoProgramDirectory) {
  TempDrive drive;
  fullTree(drive);  // no draw stored yet: none missing after it
  ToolResult ok = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(ok.status, kDone);
  EXPECT_EQ(ok.out, "Alle Jahresdateien sind ganz lesbar.\n");
  TempDrive empty(false);
  ToolResult missing = runToolOn(empty, {"pruefen"});
  EXPECT_EQ(missing.status, kWrongUse);
  EXPECT_NE(missing.err.find("Programmverzeichnis nicht gefunden: " + (empty.root() / "quintob2").string()),
            std::string::npos)
      << missing.err;
}

// Output that cannot be written (here a full device) is named on stderr with its reason and
// never counts as done, also where it fails long before the end (the whole record exported).
TEST(Tool, OutputThatCannotBeWrittenIsSaid) {
  TempDrive drive;
  drive.yearFiles(2026);
  ASSERT_EQ(runToolOn(drive, {"import", QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv"}).status, kDone);
  const std::string err = (drive.root() / "stderr.txt").string();
  const std::string command = "LC_ALL=C.UTF-8 QUINTOB2_DRIVE_C='" + drive.root().string() + "' '" + QUINTOB2_BIN_DIR +
                              "/quintob2-werkzeug' export >/dev/full 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kDoneInPart);
  std::ifstream in(err);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("quintob2-werkzeug: Ausgabe nicht vollständig geschrieben (kein Platz mehr auf dem Datenträger)"),
            std::string::npos)
      << said;
}

}  // namespace
