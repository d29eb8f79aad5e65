// The three archive forms, the refusal of every kind of bad record, and the merge of a year.
#include "core/history/draw_archive.h"

#include <gtest/gtest.h>

#include "../../../fuzz/draw_archive_invariants.h"
#include "core/history/year_merge.h"
#include "support/fuzz_corpus.h"
#include "support/sample_draws.h"

using namespace core;

namespace {

using namespace sample;

const std::string kCsv =
    "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
    "1994-01-08;samstag;3;11;19;27;38;45;\n"
    "2001-01-03;mittwoch;9;10;20;30;40;49;7\n"
    "1994-01-01;samstag;1;2;3;4;5;6;0\n"       // out of date order: into week 1 by its day
    "1994-01-15;samstag;42;35;28;21;14;7;\n";  // numbers in any order, stored ascending

// The same draws in the public JSON form: newest first, the Wednesday draw told by its weekday.
const std::string kJson = R"({"data":[
  {"date":"15.01.1994","Lottozahl":[7,14,21,28,35,42],"Superzahl":null},
  {"date":"03.01.2001","Lottozahl":[49,40,30,20,10,9],"Superzahl":7},
  {"date":"08.01.1994","Lottozahl":[3,11,19,27,38,45]},
  {"date":"01.01.1994","Lottozahl":[1,2,3,4,5,6],"Superzahl":0}]})";

const std::string kExport =
    "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\r\n"
    "samstag;1994;1;1;2;3;4;5;6\r\n"
    "samstag;1994;2;3;11;19;27;38;45\r\n"
    "mittwa;2001;1;9;10;20;30;40;49\r\n"
    "samstag;1994;3;7;14;21;28;35;42\r\n";

using WeekNumbers = std::map<int, std::map<int, Draw>>;  // year -> week -> numbers

WeekNumbers numbersOf(const ArchiveYears& years) {
  WeekNumbers out;
  for (const auto& [year, weeks] : years) out[year] = weekNumbers(weeks);
  return out;
}

DrawDay day(int y, unsigned m, unsigned d) {
  return std::chrono::year{y} / std::chrono::month{m} / std::chrono::day{d};
}

const DrawDay kToday = day(2026, 12, 24);

TEST(DrawArchive, TheThreeFormsGiveTheSameYears) {
  for (const std::string& bytes : {kCsv, kJson, kExport}) {
    const DrawArchive a = readDrawArchive(bytes, kToday);
    EXPECT_EQ(numbersOf(a.years[kSamstag]), (WeekNumbers{{1994, {{1, kB}, {2, kA}, {3, kC}}}})) << bytes;
    EXPECT_EQ(numbersOf(a.years[kMittwa]), (WeekNumbers{{2001, {{1, kD}}}})) << bytes;
    EXPECT_TRUE(a.years[kMittwb].empty());
  }
  // The dated forms keep the day and the Superzahl where one is given.
  for (const std::string& bytes : {kCsv, kJson}) {
    const DrawArchive a = readDrawArchive(bytes, kToday);
    EXPECT_EQ(a.years[kSamstag].at(1994).at(1), (ArchiveDraw{kB, day(1994, 1, 1), 0})) << bytes;
    EXPECT_EQ(a.years[kSamstag].at(1994).at(3), (ArchiveDraw{kC, day(1994, 1, 15), std::nullopt})) << bytes;
    EXPECT_EQ(a.years[kMittwa].at(2001).at(1), (ArchiveDraw{kD, day(2001, 1, 3), 7})) << bytes;
  }
}

// An archive of the latest draws alone: each in the week of its day.
TEST(DrawArchive, LaterWeeksAloneGoToTheWeeksOfTheirDays) {
  const DrawArchive a = readDrawArchive(
      "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n2026-12-19;samstag;1;2;3;4;5;6;4\n"
      "2026-07-22;mittwoch;3;5;10;14;25;49;3\n",
      kToday);
  EXPECT_EQ(numbersOf(a.years[kSamstag]), (WeekNumbers{{2026, {{51, kB}}}}));
  EXPECT_EQ(numbersOf(a.years[kMittwa]), (WeekNumbers{{2026, {{29, Draw{3, 5, 10, 14, 25, 49}}}}}));
}

TEST(DrawArchive, ExportReadsBackAsTheSameArchive) {
  DrawArchive a;
  auto undated = [](const Draw& d) { return ArchiveDraw{d, std::nullopt, std::nullopt}; };
  a.years[kSamstag] = {{1955, {{1, undated(kA)}, {2, undated(kB)}}}, {2025, {{1, undated(kC)}}}};
  a.years[kMittwb] = {{1990, {{1, undated(kD)}}}};
  const std::string text = exportText(a);
  EXPECT_TRUE(text.starts_with("ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\nsamstag;1955;1;3;11;19;27;38;45\n")) << text;
  const DrawArchive back = readDrawArchive(text, kToday);
  EXPECT_EQ(back.years, a.years);
}

// The record's own form: dated draws only, in date order across both types.
TEST(DrawArchive, ArchiveTextIsTheRecordsFormInDateOrder) {
  const DrawArchive a = readDrawArchive(kCsv, kToday);
  EXPECT_EQ(archiveText(a),
            "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
            "1994-01-01;samstag;1;2;3;4;5;6;0\n"
            "1994-01-08;samstag;3;11;19;27;38;45;\n"
            "1994-01-15;samstag;7;14;21;28;35;42;\n"
            "2001-01-03;mittwa;9;10;20;30;40;49;7\n");
}

std::string csvLine(const std::string& date, const std::string& numbers = "1;2;3;4;5;6", const std::string& sz = "") {
  return date + ";samstag;" + numbers + ";" + sz + "\n";
}

std::string csv(const std::string& lines) { return "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n" + lines; }

struct BadCase {
  const char* name;
  std::string bytes;
  const char* message;
};

class BadArchive : public testing::TestWithParam<BadCase> {};

TEST_P(BadArchive, IsRefusedNamingTheLineAndWhatIsWrong) {
  try {
    readDrawArchive(GetParam().bytes, kToday);
    FAIL() << "accepted";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

const std::string kOk = csvLine("1994-01-01");

INSTANTIATE_TEST_SUITE_P(
    DrawArchive, BadArchive,
    testing::Values(
        BadCase{"NumberAbove49", csv(kOk + csvLine("1994-01-08", "1;2;3;4;5;50")),
                "Zeile 3: keine Zahl von 1 bis 49: 50"},
        BadCase{"NumberZero", csv(csvLine("1994-01-08", "0;2;3;4;5;6")), "Zeile 2: keine Zahl von 1 bis 49: 0"},
        BadCase{"NotANumber", csv(csvLine("1994-01-08", "1;2;3;4;5;x")), "Zeile 2: keine Zahl von 1 bis 49: x"},
        BadCase{"NumberTwice", csv(csvLine("1994-01-08", "1;2;3;4;5;2")), "Zeile 2: Zahl 2 zweimal gezogen"},
        BadCase{"FiveNumbers", csv("1994-01-08;samstag;1;2;3;4;5;\n"),
                "Zeile 2: 9 Felder erwartet (datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl), 8 gefunden"},
        BadCase{"NoLeapDay", csv(kOk + csvLine("1994-02-29")), "Zeile 3: kein gültiges Datum: 1994-02-29"},
        BadCase{"Month13", csv(csvLine("1994-13-01")), "Zeile 2: kein gültiges Datum: 1994-13-01"},
        BadCase{"DateTwice", csv(kOk + csvLine("1994-01-08") + csvLine("1994-01-01", "7;8;9;10;11;12")),
                "Zeile 4: Datum 1994-01-01 von samstag zweimal (schon Zeile 2)"},
        BadCase{"Superzahl10", csv(csvLine("1994-01-08", "1;2;3;4;5;6", "10")),
                "Zeile 2: keine Superzahl von 0 bis 9: 10"},
        BadCase{"UnknownDrawType", csv("1994-01-08;freitag;1;2;3;4;5;6;\n"),
                "Zeile 2: unbekannte Ziehung: freitag (samstag, mittwa, mittwb oder mittwoch)"},
        BadCase{"WednesdayBeforeJune1986", csv("1986-05-28;mittwoch;1;2;3;4;5;6;\n"),
                "Zeile 2: Datum 1986-05-28 liegt vor der ersten Ziehung von mittwa (04.06.1986)"},
        BadCase{"SecondWednesdayDrawAfter2000", csv("2000-12-06;mittwb;1;2;3;4;5;6;\n"),
                "Zeile 2: am 06.12.2000 gibt es keine Ziehung von mittwb"},
        BadCase{"BeforeTheFirstDraw", csv("1955-10-02;samstag;1;2;3;4;5;6;\n"),
                "Zeile 2: Datum 1955-10-02 liegt vor der ersten Ziehung von samstag (09.10.1955)"},
        BadCase{"AfterToday", csv(kOk + "2027-01-02;samstag;1;2;3;4;5;6;\n"),
                "Zeile 3: Datum 2027-01-02 liegt nach heute (24.12.2026)"},
        BadCase{"FarFuture", csv("9999-12-31;samstag;1;2;3;4;5;6;\n"),
                "Zeile 2: Datum 9999-12-31 liegt nach heute (24.12.2026)"},
        BadCase{"NoDrawThatDay", csv("1994-01-02;samstag;1;2;3;4;5;6;\n"),
                "Zeile 2: am 02.01.1994 gibt es keine Ziehung von samstag"},
        BadCase{"JsonSundayAfterTheRecord", R"({"data":[{"date":"26.07.2026","Lottozahl":[1,2,3,4,5,6]}]})",
                "Datensatz 1: am 26.07.2026 gibt es keine Ziehung von samstag"},
        BadCase{"Truncated", csv(kOk + "1994-01-08;samstag;1;2;3;4;5;4"),
                "Zeile 3: die Datei endet mitten in der Zeile (abgeschnitten?)"},
        BadCase{"NotUtf8", csv(kOk + "1994-01-08;s\xE4mstag;1;2;3;4;5;6;\n"), "Zeile 3: kein gültiges UTF-8 (Byte 87)"},
        BadCase{"JsonTruncated", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3)",
                "Zeile 1: kein vollständiges JSON bei Zeichen 49 (abgeschnitten oder beschädigt)"},
        BadCase{"JsonFiveNumbers", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3,4,5]}]})",
                "Datensatz 1: \"Lottozahl\" ist keine Liste von sechs Zahlen"},
        BadCase{"JsonBadDate", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3,4,5,6]},
                                           {"date":"31.04.2001","Lottozahl":[1,2,3,4,5,6]}]})",
                "Datensatz 2: kein gültiges Datum: 31.04.2001"},
        BadCase{"JsonDateTwice", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3,4,5,6]},
                                             {"date":"01.01.1994","Lottozahl":[1,2,3,4,5,7]}]})",
                "Datensatz 2: Datum 1994-01-01 von samstag zweimal (schon Datensatz 1)"},
        BadCase{"JsonSuperzahl12", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3,4,5,6],"Superzahl":12}]})",
                "Datensatz 1: keine Superzahl von 0 bis 9: 12"},
        BadCase{"JsonNumberAsText", R"({"data":[{"date":"01.01.1994","Lottozahl":[1,2,3,4,5,"6"]}]})",
                "Datensatz 1: keine Zahl von 1 bis 49: \"6\""},
        BadCase{"ExportWeekSkipped",
                std::string(kExportHeader) + "\nsamstag;1994;1;1;2;3;4;5;6\nsamstag;1994;3;1;2;3;4;5;6\n",
                "Zeile 3: Woche 3 von samstag 1994 folgt auf Woche 1 (die Wochen sind die Plätze in der Jahresdatei)"},
        BadCase{"ExportYearStillToCome", std::string(kExportHeader) + "\nsamstag;2027;1;1;2;3;4;5;6\n",
                "Zeile 2: das Jahr 2027 liegt nach dem laufenden (2026)"},
        BadCase{"ExportWeekTwice",
                std::string(kExportHeader) + "\nmittwb;1990;1;1;2;3;4;5;6\nmittwb;1990;1;1;2;3;4;5;7\n",
                "Zeile 3: Woche 1 von mittwb 1990 zweimal"},
        BadCase{"UnknownForm", "Datum,Zahlen\n",
                "Zeile 1: Form nicht erkannt: erwartet die Kopfzeile "
                "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl oder "
                "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6, oder JSON {\"data\":[…]}"},
        BadCase{"Empty", "\n", "die Datei ist leer"}),
    [](const testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

// --- The merge of one year ---

struct MergeCase {
  const char* name;
  std::string file;
  std::map<int, Draw> archive;
  MergeOutcome outcome;
  std::string bytes;  // with kWritten
  int added, left;
};

class MergeYear : public testing::TestWithParam<MergeCase> {};

const std::map<int, Draw> kArchiveYear{{1, kA}, {2, kB}, {3, kC}};

TEST_P(MergeYear, AppendsWhatFollowsTheFileComparesWhatOverlapsOrLeavesTheYear) {
  const MergeCase& c = GetParam();
  const YearMerge m = mergeYear(c.file, c.archive, false);
  EXPECT_EQ(m.outcome, c.outcome);
  EXPECT_EQ(m.bytes, c.bytes);
  EXPECT_EQ(m.added, c.added);
  EXPECT_EQ(m.left, c.left);
  EXPECT_EQ(m.replaced, c.name == std::string("DifferentDraw") ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    DrawArchive, MergeYear,
    testing::Values(
        MergeCase{"Empty", "", kArchiveYear, MergeOutcome::kWritten, yearFileBytes({kA, kB, kC}), 3, 0},
        // The typed prefix keeps its own bytes, here one draw on one line with commas.
        MergeCase{"TypedPrefix", "3,11,19,27,38,45\r\n", kArchiveYear, MergeOutcome::kWritten,
                  "3,11,19,27,38,45\r\n" + drawRecord(kB) + drawRecord(kC), 2, 1},
        MergeCase{"ContinuedAtTheMark", drawRecord(kA) + "\x1a" + "Notiz", kArchiveYear, MergeOutcome::kWritten,
                  drawRecord(kA) + drawRecord(kB) + drawRecord(kC), 2, 1},
        MergeCase{"OnlyTheLastTwoWeeks", drawRecord(kA), {{2, kB}, {3, kC}}, MergeOutcome::kWritten,
                  drawRecord(kA) + drawRecord(kB) + drawRecord(kC), 2, 0},
        MergeCase{"AllThereAndOneTypedLater", yearFileBytes({kA, kB, kC, kD}), kArchiveYear, MergeOutcome::kUnchanged,
                  "", 0, 3},
        // A draw typed in another order is the same draw.
        MergeCase{"SameNumbersInAnotherOrder", "45,3,19,11,38,27\r\n", {{1, kA}}, MergeOutcome::kUnchanged, "", 0, 1},
        MergeCase{"AnEarlierWeekAlone", yearFileBytes({kA, kB, kC}), {{2, kB}}, MergeOutcome::kUnchanged, "", 0, 1},
        MergeCase{"DifferentDraw", drawRecord(kA) + drawRecord(kD), kArchiveYear, MergeOutcome::kConflict, "", 1, 1},
        MergeCase{"SkipsAWeek", drawRecord(kA), {{3, kC}}, MergeOutcome::kConflict, "", 0, 0},
        MergeCase{"LineFeeds", " 3 \n 11 \n", kArchiveYear, MergeOutcome::kConflict, "", 0, 0},
        MergeCase{"IncompleteDraw", drawRecord(kA) + " 1 \r\n 2 \r\n", kArchiveYear, MergeOutcome::kConflict, "", 2, 1},
        // An empty line after the draws would hide what is appended behind it.
        MergeCase{"BlankLineAfterTheDraws", drawRecord(kA) + "\r\n", kArchiveYear, MergeOutcome::kConflict, "", 2, 1}),
    [](const testing::TestParamInfo<MergeCase>& c) { return std::string(c.param.name); });
// clang-format on

TEST(MergeYearConflict, NamesTheWeekOrTheGapAndReplacesExactlyTheDifferingWeeks) {
  // Weeks 1-4 in the file; the archive holds 2 (differing) and 3 (alike), not 4.
  const std::string file = yearFileBytes({kA, kD, kC, kA});
  const std::map<int, Draw> overlap{{2, kB}, {3, kC}};
  YearMerge m = mergeYear(file, overlap, false);
  EXPECT_EQ(m.outcome, MergeOutcome::kConflict);
  EXPECT_EQ(m.conflict, ConflictKind::kDifferentDraw);
  EXPECT_EQ(m.week, 2);
  EXPECT_EQ(m.fileDraw, kD);
  EXPECT_EQ(m.archiveDraw, kB);

  m = mergeYear(file, overlap, true);
  EXPECT_EQ(m.outcome, MergeOutcome::kWritten);
  EXPECT_EQ(m.bytes, yearFileBytes({kA, kB, kC, kA})) << "week 4 kept";
  EXPECT_EQ(m.replaced, 1);
  EXPECT_EQ(m.left, 1);

  m = mergeYear(drawRecord(kA), {{4, kC}, {5, kD}}, true);
  EXPECT_EQ(m.outcome, MergeOutcome::kConflict) << "a gap is never replaced";
  EXPECT_EQ(m.conflict, ConflictKind::kMissingWeeks);
  EXPECT_EQ(m.week, 2);
  EXPECT_EQ(m.lastMissing, 3);

  // A file whose year began before the calendar's first draw: the archive's week 1 stands in the
  // file's week 3, so replacing would put later draws over earlier weeks.
  for (bool replace : {false, true}) {
    m = mergeYear(yearFileBytes({kD, kB, kA}), {{1, kA}, {2, kC}}, replace);
    EXPECT_EQ(m.outcome, MergeOutcome::kConflict);
    EXPECT_EQ(m.conflict, ConflictKind::kShiftedWeeks);
    EXPECT_EQ(m.week, 1);
    EXPECT_EQ(m.fileWeek, 3);
  }
  // A file whose year began later (an old calendar put December's draws into weeks 1-4): the
  // archive's year replaces it in order, and the draw comes back in its own week.
  m = mergeYear(yearFileBytes({kA}), {{1, kB}, {2, kA}}, false);
  EXPECT_EQ(m.conflict, ConflictKind::kDifferentDraw);
  m = mergeYear(yearFileBytes({kA}), {{1, kB}, {2, kA}}, true);
  EXPECT_EQ(m.outcome, MergeOutcome::kWritten);
  EXPECT_EQ(m.bytes, yearFileBytes({kB, kA}));
  m = mergeYear(yearFileBytes({kD, kB, kA}), {{1, kD}}, true, 2);
  EXPECT_EQ(m.conflict, ConflictKind::kShiftedWeeks) << "more draws than the calendar's year";
  EXPECT_EQ(m.week, 2);
  EXPECT_EQ(m.fileWeek, 3);

  m = mergeYear(" 3 \n 11 \n", kArchiveYear, true);
  EXPECT_EQ(m.conflict, ConflictKind::kUnreadText) << "text the program never reads stays";
  EXPECT_EQ(m.stopLine, 2);

  // An incomplete last draw: replaced by the archive's week, or kept where the archive has none.
  m = mergeYear(drawRecord(kA) + " 1 \r\n 2 \r\n", kArchiveYear, true);
  EXPECT_EQ(m.bytes, yearFileBytes({kA, kB, kC}));
  m = mergeYear(drawRecord(kD) + " 1 \r\n", {{1, kA}}, true);
  EXPECT_EQ(m.bytes, drawRecord(kA) + " 1 \r\n");
}

// The fuzzer's seed corpus, read as archives: each one refused or read into years that hold
// together.
TEST(DrawArchiveCorpus, EverySeedIsRefusedOrHoldsTogether) {
  const std::vector<CorpusSeed> seeds = fuzzCorpus("draw_archive");
  ASSERT_FALSE(seeds.empty()) << "no seeds for draw_archive";
  for (const CorpusSeed& seed : seeds) EXPECT_EQ(drawArchiveFault(seed.bytes), "") << seed.name;
}

}  // namespace
