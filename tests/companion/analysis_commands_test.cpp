// bericht, garantie, verteilung and rueckblick on reports the program saved and on year files.
#include <gtest/gtest.h>

#include "companion/tool_fixture.h"
#include "core/history/draw_file_format.h"
#include "support/report_fixture.h"

using namespace console;
using namespace core;
using namespace state;
using namespace companion;

namespace {

const std::vector<int> kSet{3, 7, 12, 19, 25, 31, 40, 44};
const std::vector<int> kTen{2, 5, 11, 17, 23, 28, 34, 39, 42, 47};

std::string yearFile(const std::vector<Draw>& draws) {
  std::string bytes;
  for (const Draw& d : draws) bytes += drawRecord(d);
  return bytes;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AnalysisCommands, GermanHelpOfEachCommand) {
  TempDrive drive;
  for (const char* command : {"bericht", "garantie", "verteilung", "rueckblick"}) {
    const ToolResult r = runToolOn(drive, {command, "--help"});
    EXPECT_EQ(r.status, kDone) << command;
    EXPECT_TRUE(has(r.out, std::string("Aufruf: quintob2-werkzeug ") + command)) << r.out;
    EXPECT_TRUE(has(r.out, "Schreibt nichts.")) << r.out;
  }
  EXPECT_TRUE(has(runToolOn(drive, {"garantie", "--help"}).out, "--zahlen"));
}

TEST(Bericht, PrintsReportsAsUtf8WithLineFeeds) {
  Scenario s;
  saveFullReport(s, kSet, "zwei");
  saveReducedReport(s, kSet, 1, "zwei");

  const ToolResult all = runToolOn(s.drive, {"bericht", "zwei"});
  EXPECT_EQ(all.status, kDone) << all.err;
  EXPECT_FALSE(has(all.out, "\r"));
  EXPECT_TRUE(has(all.out, "\nHöchste Wert:\t\t 3 \t 5 \t\t 4 \t\t 4 \n"));
  EXPECT_TRUE(has(all.out, "VOLLSYSTEM COMPUTER ..: 28 Reihen\n"));
  EXPECT_TRUE(has(all.out, "SPARSYSTEM COMPUTER ..: 3 Reihen\n"));
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 2 * 21 + 28 + 3);

  const ToolResult second = runToolOn(s.drive, {"bericht", "zwei", "2"});
  EXPECT_EQ(second.status, kDone) << second.err;
  EXPECT_TRUE(second.out.starts_with("\nQUINTOBALLE"));
  EXPECT_FALSE(has(second.out, "VOLLSYSTEM COMPUTER"));
  EXPECT_TRUE(second.out.ends_with("\t 3 :\t 3 \t 12 \t 19 \t 25 \t 31 \t 44 \n"));
  EXPECT_EQ(all.out.substr(all.out.size() - second.out.size()), second.out);

  const ToolResult third = runToolOn(s.drive, {"bericht", "zwei", "3"});
  EXPECT_EQ(third.status, kWrongUse);
  EXPECT_EQ(third.err, "quintob2-werkzeug: Bericht 3 gibt es nicht: zwei enthält 2 Berichte\n");
  EXPECT_TRUE(third.out.empty());
}

TEST(Garantie, MatrixOfSavedReports) {
  Scenario s;
  saveFullReport(s, kSet, "mix");
  saveReducedReport(s, kSet, 1, "mix");

  const ToolResult full = runToolOn(s.drive, {"garantie", "mix", "--bericht", "1", "--csv"});
  EXPECT_EQ(full.status, kDone) << full.err;
  EXPECT_EQ(full.out,
            "gezogen;faelle;t2;t3;t4;t5;t6;garantie\n"
            "3;56;100;100;;;;3\n"
            "4;70;100;100;100;;;4\n"
            "5;56;100;100;100;100;;5\n"
            "6;28;100;100;100;100;100;6\n");

  // The last report by default: the reduced system, whose three rows use all eight numbers.
  const ToolResult reduced = runToolOn(s.drive, {"garantie", "mix", "--luecken", "6 wenn 6", "--erste", "2"});
  EXPECT_EQ(reduced.status, kDone) << reduced.err;
  EXPECT_TRUE(has(reduced.out, "System: Bericht \"mix\" (2 von 2): Sparsystem, 3 Reihen aus 8 Systemzahlen\n"));
  EXPECT_TRUE(has(reduced.out, "6 von 8     28"));
  EXPECT_TRUE(has(reduced.out,
                  "Lücken von \"6 wenn 6\": 25 von 28 Fällen ohne eine Reihe mit 6 Richtigen, die ersten 2:\n"
                  "  3 7 12 19 25 40\n  3 7 12 19 25 44\n"));
}

// --zahlen: the rows of the program's engine, in its order, the same as a saved report's.
TEST(Zahlen, SameRowsAsTheProgramsReport) {
  Scenario s;
  saveFullReport(s, kTen, "zehn");
  s.drive.file("samstag/1994", yearFile({{5, 11, 23, 34, 39, 47}, {2, 5, 11, 12, 13, 14}}));
  std::string list;
  for (int x : kTen) list += (list.empty() ? "" : ",") + std::to_string(x);
  const ToolResult fromReport = runToolOn(s.drive, {"rueckblick", "zehn", "--einzeln", "--csv"});
  const ToolResult fromNumbers = runToolOn(s.drive, {"rueckblick", "--zahlen", list, "--einzeln", "--csv"});
  EXPECT_EQ(fromNumbers.status, kDone) << fromNumbers.err;
  EXPECT_EQ(fromNumbers.out, fromReport.out);

  // 3 of the 8 numbers are even: --gerade 2 leaves out the 10 rows with all three, and
  // version 1 keeps one row of each of the two complete groups of the 18 left.
  const ToolResult reduced =
      runToolOn(s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,44", "--gerade", "2", "--version", "1"});
  EXPECT_EQ(reduced.status, kDone) << reduced.err;
  EXPECT_TRUE(has(reduced.out, "System: Sparsystem Version 1 aus 8 Zahlen (3 7 12 19 25 31 40 44), 2 Reihen\n"))
      << reduced.out;
}

// Limits that hold no row back leave the full system, which is counted; a class that takes
// none leaves its numbers out of the system's numbers.
TEST(Zahlen, LimitsAtTheirTopAreTheFullSystemAndAnEmptyClassNarrowsThePool) {
  TempDrive drive;
  const std::string set = "3,7,12,19,25,31,40,44";
  const ToolResult plain = runToolOn(drive, {"garantie", "--zahlen", set});
  const ToolResult atTop = runToolOn(drive, {"garantie", "--zahlen", set, "--gerade", "3", "--zehner", "2,2,1,1,2"});
  EXPECT_EQ(atTop.status, kDone) << atTop.err;
  EXPECT_EQ(atTop.out, plain.out);

  const ToolResult narrowed = runToolOn(drive, {"garantie", "--zahlen", set, "--zehner", "2,2,1,1,0", "--csv"});
  EXPECT_EQ(narrowed.status, kDone) << narrowed.err;
  EXPECT_EQ(narrowed.out,
            "gezogen;faelle;t2;t3;t4;t5;t6;garantie\n"
            "3;20;100;100;;;;3\n"
            "4;15;100;100;100;;;4\n"
            "5;6;100;100;100;100;;5\n"
            "6;1;100;100;100;100;100;6\n");
  const ToolResult text = runToolOn(drive, {"garantie", "--zahlen", set, "--zehner", "2,2,1,1,0"});
  EXPECT_TRUE(has(text.out, "Zahlen der Reihen: 6 (3 7 12 19 25 31)\n")) << text.out;
}

TEST(Verteilung, The176RowsOverAllDraws) {
  TempDrive drive;
  const ToolResult r = runToolOn(drive, {"verteilung", "--reihen176", "1", "--csv"});
  EXPECT_EQ(r.status, kDone) << r.err;
  EXPECT_TRUE(r.out.starts_with("art;wert;anzahl;chance_1_zu\nbeste_reihe;6;176;\n"));
  for (const char* line : {"\nbeste_reihe;2;0;\n", "\nbeste_reihe;0;0;\n", "\nmindestens;3;13983816;1.0\n",
                           "\ngewinnreihen;6;176;\n", "\ngewinnklasse;9;;\n"})
    EXPECT_TRUE(has(r.out, line)) << line;
  const ToolResult text = runToolOn(drive, {"verteilung", "--reihen176", "1"});
  EXPECT_TRUE(has(text.out, "höchster Gewinn in Gewinnklasse 9 (2 Richtige + Superzahl)")) << text.out;
}

TEST(Rueckblick, FullSystemOfTenOverTheYearFiles) {
  Scenario s;
  saveFullReport(s, kTen, "zehn");
  s.drive.file("samstag/1993", yearFile({{1, 3, 4, 6, 7, 8}}));
  s.drive.file("samstag/1994", yearFile({{5, 11, 23, 34, 39, 47}, {1, 3, 4, 6, 7, 8}}));
  s.drive.file("samstag/1995", "");

  const ToolResult single = runToolOn(s.drive, {"rueckblick", "zehn", "--von", "1994", "--einzeln", "--csv"});
  EXPECT_EQ(single.status, kDone) << single.err;
  EXPECT_EQ(single.out,
            "jahr;nr;datum;zahlen;beste;reihen6;reihen5;reihen4;reihen3;reihen2;reihen1;reihen0\n"
            "1994;1;1994-01-01;5 11 23 34 39 47;6;1;24;90;80;15;0;0\n"
            "1994;2;1994-01-08;1 3 4 6 7 8;0;0;0;0;0;0;0;210\n");

  const ToolResult totals = runToolOn(s.drive, {"rueckblick", "zehn"});
  EXPECT_EQ(totals.status, kDone) << totals.err;
  EXPECT_TRUE(has(totals.out, "Rückblick samstag 1993 bis 1994: 3 Ziehungen\n")) << totals.out;
  EXPECT_TRUE(has(totals.out, "\n6 Richtige        1")) << totals.out;

  // A year file with LF line ends: the program reads none of its draws, and says so.
  s.drive.file("samstag/1995", " 5 \n 11 \n 23 \n 34 \n 39 \n 47 \n");
  const ToolResult partly = runToolOn(s.drive, {"rueckblick", "zehn"});
  EXPECT_EQ(partly.status, kDoneInPart);
  EXPECT_TRUE(has(partly.out, ": 3 Ziehungen\n")) << partly.out;
  EXPECT_EQ(partly.err,
            "quintob2-werkzeug: samstag/1995: Zeile 2: hier hört das Programm auf zu lesen (0 Ziehungen gelesen; "
            "Zeilenenden LF statt CR LF: unix2dos)\n");
}

TEST(AnalysisCommands, BadInputIsOneGermanLine) {
  Scenario s;
  saveFullReport(s, kSet, "voll");
  s.drive.file("erfindung/brief", "\r\nLiebe Anna,\r\n");
  s.drive.file("samstag/1994", yearFile({{1, 2, 3, 4, 5, 6}}));
  TempDrive bare(false);
  struct Case {
    const TempDrive& drive;
    std::vector<std::string> args;
    const char* says;
  };
  // clang-format off
  const Case cases[] = {
      {s.drive, {"garantie"}, "genau ein System angeben"},
      {s.drive, {"garantie", "voll", "--reihen176", "3"}, "genau ein System angeben"},
      {s.drive, {"garantie", "--reihen176", "0"}, "Version 0 liegt nicht in 1...999"},
      {s.drive, {"verteilung", "voll", "--bericht", "2"}, "Bericht 2 gibt es nicht: voll enthält einen Bericht"},
      {s.drive, {"verteilung", "brief"}, "brief: Zeile 2: kein Bericht des Programms"},
      {s.drive, {"verteilung", "fehlt"}, "Bericht nicht gefunden: "},
      {s.drive, {"bericht", "../samstag/1994"}, "kein Berichtsname"},
      {s.drive, {"bericht", "voll", "0"}, "keine Berichtsnummer: 0"},
      {s.drive, {"garantie", "voll", "--bericht", "0"}, "keine Berichtsnummer: 0"},
      {s.drive, {"garantie", "voll", "--luecken", "5 wenn 4"}, "ist nicht \"T wenn M\""},
      {s.drive, {"garantie", "voll", "--erste", "-1"}, "--erste: keine negative Zahl erlaubt"},
      {s.drive, {"garantie", "--zahlen"}, "--zahlen: der Wert fehlt"},
      {s.drive, {"rueckblick", "voll", "--ziehung", "sonntag"}, "keine Ziehungsart"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40"}, "7 Zahlen, ein System hat 8 bis 49"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,50"}, "50 liegt nicht in 1...49"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,7"}, "7 steht doppelt"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,44", "--hoch", "5"}, "--hoch: 5 liegt nicht in 0...4"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,44", "--tief", "1"}, "--tief und --hoch: die Werte ergeben zusammen 5"},
      {s.drive, {"garantie", "--zahlen", "3,7,12,19,25,31,40,44", "--version", "0"}, "--version: 0 liegt nicht in 1...8"},
      {s.drive, {"garantie", "--zahlen", "1,2,3,4,5,6,7,8", "--version", "1", "--gerade", "4", "--ungerade", "2"},
       "das Sparsystem behält keine Reihe"},
      {s.drive, {"garantie", "voll", "--gerade", "2"}, "Filterwerte und --version gelten nur mit --zahlen"},
      {s.drive, {"rueckblick", "voll", "--von", "1995"}, "keine Ziehungen in "},
      {s.drive, {"rueckblick", "voll", "--von", "1995", "--bis", "1990"}, "--von 1995 liegt nach --bis 1990"},
      {s.drive, {"rueckblick", "voll", "--ziehung", "mittwa"}, "keine Ziehungen in "},
      {bare, {"rueckblick", "--reihen176", "1"}, "Programmverzeichnis nicht gefunden"},
      {bare, {"bericht", "x"}, "Berichtsverzeichnis nicht gefunden"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const ToolResult r = runToolOn(c.drive, c.args);
    EXPECT_EQ(r.status, kWrongUse);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_TRUE(has(r.err, c.says)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// With no draw to replay because the one year of the range cannot be read to its end, the line
// names that year file and where the program stops reading it.
TEST(Rueckblick, NoDrawsBecauseAYearIsUnreadableNamesIt) {
  TempDrive drive;
  drive.file("samstag/1993", " 3 \n 7 \n 19 \n");
  const ToolResult r = runToolOn(drive, {"rueckblick", "--reihen176", "1", "--von", "1993", "--bis", "1993"});
  EXPECT_EQ(r.status, kWrongUse);
  EXPECT_TRUE(has(r.err, "keine Ziehungen in ")) << r.err;
  EXPECT_TRUE(has(r.err, "quintob2-werkzeug: samstag/1993: Zeile 2: hier hört das Programm auf zu lesen")) << r.err;
}

}  // namespace
