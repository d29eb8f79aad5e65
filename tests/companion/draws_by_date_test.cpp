// Draws by their date on a small drive: an archive of the latest weeks appends, one that skips a
// week is refused naming the weeks, a differing week is a conflict that --ersetzen mends alone,
// --nur-zeigen writes nothing, and the date file keeps day and Superzahl only while they fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "companion/tool_fixture.h"
#include "core/history/draw_dates.h"
#include "core/history/draw_file_format.h"
#include "support/file_size_limit.h"
#include "support/sample_draws.h"

using namespace console;
using namespace core;
using namespace state;
using namespace companion;

namespace fs = std::filesystem;

namespace {

using namespace sample;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kHeader = "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n";

// samstag 2026 in the record: week 28 is 11 July, week 29 is 18 July; after the record one
// Saturday a week (week 30 is 25 July).
const std::string kWeek28 = "2026-07-11;samstag;1;4;6;20;41;48;3\n";
const std::string kWeek29 = "2026-07-18;samstag;5;17;33;35;39;47;6\n";
const std::string kWeek30 = "2026-07-25;samstag;3;11;19;27;38;45;1\n";
const std::string kWeek33 = "2026-08-15;samstag;1;2;3;4;5;6;\n";
const Draw k28{1, 4, 6, 20, 41, 48}, k29{5, 17, 33, 35, 39, 47};

// The record's first `count` Saturday lines of a year.
std::vector<std::string> recordSaturdays(const std::string& year, std::size_t count) {
  std::ifstream record(QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv");
  std::vector<std::string> lines;
  for (std::string line; lines.size() < count && std::getline(record, line);)
    if (line.starts_with(year + "-") && line.find(";samstag;") != std::string::npos) lines.push_back(line);
  return lines;
}

// 2026 up to week 27 from the record's first 27 Saturdays.
std::string firstWeeksOf2026(int weeks) {
  std::string bytes;
  for (const std::string& line : recordSaturdays("2026", static_cast<std::size_t>(weeks))) {
    Draw d{};
    std::size_t at = 19;
    for (int& x : d) {
      x = std::stoi(line.substr(at));
      at = line.find(';', at) + 1;
    }
    bytes += drawRecord(d);
  }
  return bytes;
}

std::string archive(const TempDrive& drive, const std::string& lines) {
  const fs::path file = drive.root() / "neu.csv";
  std::ofstream(file, std::ios::binary) << kHeader << lines;
  return file.string();
}

TEST(DrawsByDate, AnArchiveOfTheLatestWeeksAppendsOrIsRefusedNamingTheMissingWeeks) {
  struct Case {
    const char* what;
    std::string lines;
    int status;
    std::string said;  // in the output
    int weeksAfter;
  };
  const Case cases[] = {
      {"the last two weeks", kWeek28 + kWeek29, kDone,
       "samstag: 2 Ziehungen ergänzt, 0 ersetzt, 0 unverändert, 0 Jahre im Konflikt\n", 29},
      {"up to a week after the record", kWeek29 + kWeek28 + kWeek30, kDone, "samstag: 3 Ziehungen ergänzt", 30},
      {"a skipped week", kWeek29, kDoneInPart, "samstag 2026: KW 28 fehlt im Archiv; das Jahr bleibt, wie es ist\n",
       27},
      {"three skipped weeks", kWeek28 + kWeek29 + kWeek33, kDoneInPart,
       "samstag 2026: KW 30–32 fehlen im Archiv; das Jahr bleibt, wie es ist\n", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    drive.file("samstag/2026", firstWeeksOf2026(27));
    ToolResult r = runToolOn(drive, {"import", archive(drive, c.lines)});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
    EXPECT_EQ(readDrawFile(drive.read("samstag/2026")).completeDraws(), c.weeksAfter);
  }
}

TEST(DrawsByDate, ADifferingWeekIsAConflictAndReplacingChangesThatWeekAlone) {
  TempDrive drive;
  // Weeks 1-27, a wrong week 28 typed, week 29 right, week 30 typed after the record.
  const std::string typed = firstWeeksOf2026(27) + drawRecord(kA) + drawRecord(k29) + drawRecord(kB);
  drive.file("samstag/2026", typed);
  const std::string file = archive(drive, kWeek28 + kWeek29);

  ToolResult shown = runToolOn(drive, {"import", file, "--ersetzen", "--nur-zeigen"});
  EXPECT_EQ(shown.status, kDone) << shown.err;
  EXPECT_NE(shown.out.find("samstag/2026: 1 Ziehung würde ersetzt\n"
                           "  samstag 2026 Woche 28 (11.07.2026): 1 4 6 20 41 48 (ersetzt)\n"
                           "samstag: 0 Ziehungen würden ergänzt, 1 würde ersetzt, 1 unverändert"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("Nur gezeigt: nichts geschrieben.\n"), std::string::npos) << shown.out;
  EXPECT_EQ(drive.read("samstag/2026"), typed);
  EXPECT_FALSE(fs::exists(drive.dir(std::string(kDrawDatesFileName))));

  ToolResult refused = runToolOn(drive, {"import", file});
  EXPECT_EQ(refused.status, kDoneInPart);
  EXPECT_NE(refused.out.find("samstag/2026: Woche 28: in der Datei 3 11 19 27 38 45, im Archiv 1 4 6 20 41 48"),
            std::string::npos)
      << refused.out;
  EXPECT_EQ(drive.read("samstag/2026"), typed);

  ToolResult replaced = runToolOn(drive, {"import", file, "--ersetzen"});
  EXPECT_EQ(replaced.status, kDone) << replaced.err;
  EXPECT_NE(replaced.out.find("samstag: 0 Ziehungen ergänzt, 1 ersetzt, 1 unverändert, 0 Jahre im Konflikt\n"),
            std::string::npos)
      << replaced.out;
  EXPECT_EQ(drive.read("samstag/2026"), firstWeeksOf2026(27) + drawRecord(k28) + drawRecord(k29) + drawRecord(kB))
      << "week 30, which the archive does not hold, stays";
}

TEST(DrawsByDate, TheDateFileKeepsDayAndSuperzahlOnlyWhileTheNumbersMatch) {
  TempDrive drive;
  drive.file("samstag/2026", firstWeeksOf2026(27));
  const std::string file = archive(drive, kWeek28 + kWeek29);
  // An old date file larger than the size limit lets through: the draws go in, the date file's
  // failed write is said, and the old file stays whole.
  std::string old = std::string(kDrawDatesHeader) + "\n";
  for (int week = 1; week <= 50; ++week)
    old += "mittwa;2001;" + std::to_string(week) + ";2001-01-03;7;9;10;20;30;40;49\n";
  drive.file(std::string(kDrawDatesFileName), old);
  {
    FileSizeLimit limit(old.size() - 10);
    ToolResult failed = runToolOn(drive, {"import", file});
    EXPECT_EQ(failed.status, kDoneInPart);
    EXPECT_NE(failed.err.find("ziehungsdaten.csv: nicht geschrieben (Dateigröße über der erlaubten Grenze)"),
              std::string::npos)
        << failed.err;
  }
  EXPECT_EQ(drive.read(std::string(kDrawDatesFileName)), old);
  EXPECT_EQ(readDrawFile(drive.read("samstag/2026")).completeDraws(), 29);
  // The next import finds the draws in place and keeps their days.
  ASSERT_EQ(runToolOn(drive, {"import", file}).status, kDone);
  const DrawDates dates = readDrawDates(drive.read(std::string(kDrawDatesFileName)));
  ASSERT_NE(dates.find({0, 2026, 29}, k29), nullptr);
  EXPECT_EQ(dates.find({0, 2026, 29}, k29)->superzahl, 6);
  EXPECT_NE(dates.find({1, 2001, 50}, kD), nullptr) << "the old entries stay";

  ToolResult exported = runToolOn(drive, {"export", "--form", "archiv"});
  EXPECT_NE(exported.out.find(kWeek29), std::string::npos) << "with its Superzahl";
  // The player edits week 29: its entry no longer counts, and pruefen says so.
  drive.file("samstag/2026", firstWeeksOf2026(27) + drawRecord(k28) + drawRecord(kC));
  exported = runToolOn(drive, {"export", "--form", "archiv"});
  EXPECT_NE(exported.out.find("2026-07-18;samstag;7;14;21;28;35;42;\n"), std::string::npos) << exported.out;
  ToolResult checked = runToolOn(drive, {"pruefen"});
  EXPECT_NE(checked.out.find("ziehungsdaten.csv: samstag/2026 Woche 29: die Jahresdatei hat andere Zahlen "
                             "(Datum und Superzahl gelten nicht mehr)\n"),
            std::string::npos)
      << checked.out;
  EXPECT_NE(checked.err.find(": 51 Einträge der Datumsdatei passen nicht mehr\n"), std::string::npos) << checked.err;

  // A year file with LF line ends is named once with its stop line; its entries wait for the
  // file to be mended and are not named week by week.
  std::string lf = drive.read("samstag/2026");
  std::erase(lf, '\r');
  drive.file("samstag/2026", lf);
  checked = runToolOn(drive, {"pruefen"});
  EXPECT_NE(checked.out.find("samstag/2026: Zeile 2: hier hört das Programm auf zu lesen"), std::string::npos)
      << checked.out;
  EXPECT_EQ(checked.out.find("samstag/2026 Woche"), std::string::npos) << checked.out;
  EXPECT_NE(checked.err.find(": 50 Einträge der Datumsdatei passen nicht mehr\n"), std::string::npos) << checked.err;
}

// pruefen names per draw type the draws the calendar holds after the last one stored.
TEST(DrawsByDate, PruefenNamesTheDrawsMissingSinceTheLastStoredOne) {
  TempDrive drive;
  drive.yearFiles(2026);
  drive.file("samstag/2026", firstWeeksOf2026(29));  // up to 18 July
  ToolResult r = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_EQ(r.out, "samstag: 22 Ziehungen seit 25.07.2026 fehlen\nAlle Jahresdateien sind ganz lesbar.\n");
  // Brought up to today (the fixture's 24 December 2026): nothing missing.
  std::string latest;
  for (int week = 30; week <= 51; ++week) {
    const DrawDay d = *drawDay(0, 2026, week);
    latest += isoDate(d) + ";samstag;1;2;3;4;5;" + std::to_string(week - 20) + ";\n";
  }
  ASSERT_EQ(runToolOn(drive, {"import", archive(drive, latest)}).status, kDone);
  r = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(r.status, kDone) << r.out;
  EXPECT_EQ(r.out, "Alle Jahresdateien sind ganz lesbar.\n");
  // The summary on stderr counts in the singular too: one year file gone, one week edited.
  std::filesystem::remove(drive.dir("samstag") / "2025");
  std::string edited = firstWeeksOf2026(29);
  for (int week = 30; week <= 50; ++week) edited += drawRecord(Draw{1, 2, 3, 4, 5, week - 20});
  drive.file("samstag/2026", edited + drawRecord(Draw{1, 2, 3, 4, 5, 49}));
  r = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(r.err,
            "quintob2-werkzeug: 1 Jahresdatei ist nicht ganz lesbar oder fehlt\n"
            "quintob2-werkzeug: 1 Eintrag der Datumsdatei passt nicht mehr\n");
}

// rueckblick --superzahl against a count row by row: the nine classes over the draws since
// 4 May 2013 whose Superzahl the date file holds; --einzeln shows each draw's day.
TEST(DrawsByDate, RueckblickCountsThePrizeClassesWithTheSuperzahlAndShowsTheDays) {
  TempDrive drive;
  drive.yearFiles(2026);
  // The first 22 Saturdays of 2013 (4 May is week 18), the last one without its Superzahl.
  std::vector<std::string> lines = recordSaturdays("2013", 22);
  lines.back() = lines.back().substr(0, lines.back().rfind(';') + 1);
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  ASSERT_EQ(runToolOn(drive, {"import", archive(drive, all)}).status, kDone);

  const int player = 5;
  std::array<std::uint64_t, 10> expected{};
  for (std::size_t w = 17; w < 21; ++w) {  // weeks 18-21: since 4 May, Superzahl known
    const std::string& line = lines[w];
    std::vector<int> drawn;
    std::size_t at = 19;
    for (int k = 0; k < 6; ++k, at = line.find(';', at) + 1) drawn.push_back(std::stoi(line.substr(at)));
    const bool same = std::stoi(line.substr(line.rfind(';') + 1)) == player;
    for (int out1 = 1; out1 <= 8; ++out1)  // the 28 rows of 1-8: each leaves two numbers out
      for (int out2 = out1 + 1; out2 <= 8; ++out2) {
        int hits = 0;
        for (int x = 1; x <= 8; ++x)
          if (x != out1 && x != out2 && std::find(drawn.begin(), drawn.end(), x) != drawn.end()) ++hits;
        const int prizeClass = hits == 6           ? (same ? 1 : 2)
                               : hits == 5         ? (same ? 3 : 4)
                               : hits == 4         ? (same ? 5 : 6)
                               : hits == 3         ? (same ? 7 : 8)
                               : hits == 2 && same ? 9
                                                   : 0;
        ++expected[static_cast<std::size_t>(prizeClass)];
      }
  }
  std::string table = "klasse;richtige;reihen\n";
  const char* names[] = {"",  "6 + Superzahl", "6", "5 + Superzahl", "5", "4 + Superzahl",
                         "4", "3 + Superzahl", "3", "2 + Superzahl"};
  for (int k = 1; k <= 9; ++k)
    table += std::to_string(k) + ";" + names[k] + ";" + std::to_string(expected[static_cast<std::size_t>(k)]) + "\n";
  ToolResult r =
      runToolOn(drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8", "--superzahl", std::to_string(player), "--csv"});
  EXPECT_EQ(r.status, kDone) << r.err;
  EXPECT_EQ(r.out, table);
  EXPECT_NE(r.err.find("1 Ziehung seit 04.05.2013 ohne bekannte Superzahl, nicht in den Klassen gezählt"),
            std::string::npos)
      << r.err;

  ToolResult single = runToolOn(drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8", "--einzeln", "--csv"});
  EXPECT_NE(single.out.find("\n2013;18;2013-05-04;"), std::string::npos) << single.out;

  // As text, the classes follow the whole replay, its draws with --einzeln included.
  ToolResult text = runToolOn(
      drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8", "--einzeln", "--superzahl", std::to_string(player)});
  EXPECT_EQ(text.status, kDone) << text.err;
  for (const char* part : {"System: Vollsystem", "\n2013  18  04.05.2013", "\nSummen über alle Ziehungen",
                           "\nGewinnklassen mit Superzahl 5: 4 Ziehungen ab 04.05.2013 mit Superzahl\n"})
    EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
  ToolResult both =
      runToolOn(drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8", "--einzeln", "--superzahl", "5", "--csv"});
  EXPECT_EQ(both.status, kWrongUse);
  EXPECT_EQ(both.out, "");

  // A replay from a later year counts the classes from its own first draw.
  std::string next;
  for (const std::string& line : recordSaturdays("2014", 2)) next += line + "\n";
  ASSERT_EQ(runToolOn(drive, {"import", archive(drive, next)}).status, kDone);
  ToolResult later =
      runToolOn(drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8", "--von", "2014", "--superzahl", "5"});
  EXPECT_NE(later.out.find("\nGewinnklassen mit Superzahl 5: 2 Ziehungen ab 04.01.2014 mit Superzahl\n"),
            std::string::npos)
      << later.out << later.err;
}

// A year left alone before an appended one still lacks its draws; today's draw is due only
// from its evening (20:00).
TEST(DrawsByDate, PruefenNamesTheDrawsAYearLeftAloneLacksAndTodaysFromItsEvening) {
  TempDrive drive;
  drive.yearFiles(2026);
  drive.file("samstag/2025", drawRecord(kA) + drawRecord(kB));
  std::string full;
  for (int week = 1; week <= 51; ++week) full += drawRecord(Draw{1, 2, 3, 4, 5, 6 + week % 40});  // to 19 December
  drive.file("samstag/2026", full);
  ToolResult r = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_EQ(r.out, "samstag: 50 Ziehungen seit 18.01.2025 fehlen\nAlle Jahresdateien sind ganz lesbar.\n");

  drive.file("samstag/2025", "");
  auto onSaturdayAt = [&](std::chrono::minutes time) {
    std::ostringstream out, err;
    ToolRun run{out, err, drive.root()};
    run.today = std::chrono::year{2026} / std::chrono::December / 26;
    run.timeOfDay = time;
    runTool({"pruefen"}, run);
    return out.str();
  };
  EXPECT_EQ(onSaturdayAt(std::chrono::hours{19} + std::chrono::minutes{59}), "Alle Jahresdateien sind ganz lesbar.\n");
  EXPECT_EQ(onSaturdayAt(std::chrono::hours{20}),
            "samstag: 1 Ziehung seit 26.12.2026 fehlt\nAlle Jahresdateien sind ganz lesbar.\n");
}

// A date-file day that is not the calendar's gives the draw neither that day nor its
// Superzahl; statistik and pruefen name it.
TEST(DrawsByDate, ADayThatIsNotTheCalendarsIsNamedAndNotCounted) {
  TempDrive drive;
  drive.file("samstag/2026", drawRecord(kA) + drawRecord(kB));
  drive.file("ziehungsdaten.csv",
             "ziehung;jahr;woche;datum;superzahl;z1;z2;z3;z4;z5;z6\n"
             "samstag;2026;1;2026-01-04;7;3;11;19;27;38;45\n"
             "samstag;2026;2;2026-01-10;1;1;2;3;4;5;6\n");
  const std::string named =
      "ziehungsdaten.csv: samstag/2026 Woche 1: 04.01.2026 ist nicht der Tag dieser Ziehung im Kalender (Datum und "
      "Superzahl nicht gezählt)\n";
  const ToolResult counted = runToolOn(drive, {"statistik", "--tabelle", "superzahl", "--csv"});
  EXPECT_EQ(counted.status, kDoneInPart);
  EXPECT_TRUE(has(counted.out, "\n1;1;100;0.10\n")) << counted.out;
  EXPECT_TRUE(has(counted.out, "\n7;0;")) << counted.out;
  EXPECT_EQ(counted.err, "quintob2-werkzeug: " + named);
  const ToolResult checked = runToolOn(drive, {"pruefen"});
  EXPECT_TRUE(has(checked.out, named)) << checked.out;
}

// One rule in every command: a draw with a number twice is left out and named, and so is a
// date file that cannot be read.
TEST(DrawsByDate, EveryReadingCommandNamesADrawWithANumberTwiceAndAnUnreadableDateFile) {
  TempDrive drive;
  drive.file("samstag/1994", drawRecord(kA) + drawRecord(Draw{5, 5, 6, 7, 8, 9}) + drawRecord(kB));
  std::filesystem::create_directory(drive.dir("ziehungsdaten.csv"));
  const std::string twice = "samstag/1994 Nr 2: 5 5 6 7 8 9 hat eine Zahl doppelt, nicht gezählt\n";
  const std::string dates = "ziehungsdaten.csv: nicht lesbar (ist ein Verzeichnis), ohne Tage und Superzahlen daraus\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"statistik"}, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8"}, {"export"}}) {
    const ToolResult r = runToolOn(drive, args);
    EXPECT_EQ(r.status, kDoneInPart) << args[0];
    EXPECT_TRUE(has(r.err, "quintob2-werkzeug: " + twice)) << args[0] << ": " << r.err;
    EXPECT_TRUE(has(r.err, "quintob2-werkzeug: " + dates)) << args[0] << ": " << r.err;
  }
  EXPECT_TRUE(has(runToolOn(drive, {"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8"}).out,
                  "Rückblick samstag 1994 bis 1994: 2 Ziehungen\n"));
  EXPECT_EQ(runToolOn(drive, {"export"}).out,
            "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\nsamstag;1994;1;3;11;19;27;38;45\nsamstag;1994;3;1;2;3;4;5;6\n");
  const ToolResult checked = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(checked.status, kDoneInPart);
  EXPECT_TRUE(has(checked.out, twice)) << checked.out;
  EXPECT_TRUE(has(checked.out, dates)) << checked.out;
}

}  // namespace
