// The three archive forms, the refusal of every kind of bad record, and the merge of a year.
#include "core/draw_archive.h"

#include <gtest/gtest.h>

#include "../../fuzz/draw_archive_invariants.h"
#include "core/year_merge.h"
#include "support/fuzz_corpus.h"
#include "support/sample_draws.h"

namespace {

using namespace sample;

const std::string kCsv =
    "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
    "1994-01-09;samstag;3;11;19;27;38;45;\n"
    "2001-01-03;mittwoch;9;10;20;30;40;49;7\n"
    "1994-01-02;samstag;1;2;3;4;5;6;0\n"  // out of date order: sorted into week 1
    "1994-01-15;samstag;42;35;28;21;14;7;\n";  // numbers in any order, stored ascending

// The same draws in the public JSON form: newest first, the Wednesday draw told by its weekday.
const std::string kJson = R"({"data":[
  {"date":"15.01.1994","Lottozahl":[7,14,21,28,35,42],"Superzahl":null},
  {"date":"03.01.2001","Lottozahl":[49,40,30,20,10,9],"Superzahl":7},
  {"date":"09.01.1994","Lottozahl":[3,11,19,27,38,45]},
  {"date":"02.01.1994","Lottozahl":[1,2,3,4,5,6],"Superzahl":0}]})";

const std::string kExport =
    "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\r\n"
    "samstag;1994;1;1;2;3;4;5;6\r\n"
    "samstag;1994;2;3;11;19;27;38;45\r\n"
    "mittwa;2001;1;9;10;20;30;40;49\r\n"
    "samstag;1994;3;7;14;21;28;35;42\r\n";

TEST(DrawArchive, TheThreeFormsGiveTheSameYears) {
  for (const std::string& bytes : {kCsv, kJson, kExport}) {
    const DrawArchive a = readDrawArchive(bytes);
    EXPECT_EQ(a.years[kSamstag], (ArchiveYears{{1994, {kB, kA, kC}}})) << bytes;
    EXPECT_EQ(a.years[kMittwa], (ArchiveYears{{2001, {kD}}})) << bytes;
    EXPECT_TRUE(a.years[kMittwb].empty());
  }
}

TEST(DrawArchive, ExportReadsBackAsTheSameArchive) {
  DrawArchive a;
  a.years[kSamstag] = {{1955, {kA, kB}}, {2035, {kC}}};
  a.years[kMittwb] = {{1990, {kD}}};
  const std::string text = exportText(a);
  EXPECT_TRUE(text.starts_with("ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\nsamstag;1955;1;3;11;19;27;38;45\n")) << text;
  const DrawArchive back = readDrawArchive(text);
  EXPECT_EQ(back.years, a.years);
}

std::string csvLine(const std::string& date, const std::string& numbers = "1;2;3;4;5;6", const std::string& sz = "") {
  return date + ";samstag;" + numbers + ";" + sz + "\n";
}

std::string csv(const std::string& lines) { return "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n" + lines; }

// 54 weekly draws in 1994; the 54th (line 55) is refused.
std::string fiftyFourDraws() {
  std::string lines;
  for (int i = 0; i < 54; ++i) {
    int dayOfYear = 1 + i * 6;  // every six days stays inside 1994
    int month = 1, day = dayOfYear;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    while (day > kDays[month - 1]) day -= kDays[month++ - 1];
    char date[32];
    std::snprintf(date, sizeof date, "1994-%02d-%02d", month, day);
    lines += csvLine(date);
  }
  return csv(lines);
}

struct BadCase {
  const char* name;
  std::string bytes;
  const char* message;
};

class BadArchive : public testing::TestWithParam<BadCase> {};

TEST_P(BadArchive, IsRefusedNamingTheLineAndWhatIsWrong) {
  try {
    readDrawArchive(GetParam().bytes);
    FAIL() << "accepted";
  } catch (const ArchiveError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

const std::string kOk = csvLine("1994-01-02");

INSTANTIATE_TEST_SUITE_P(
    DrawArchive, BadArchive,
    testing::Values(
        BadCase{"NumberAbove49", csv(kOk + csvLine("1994-01-09", "1;2;3;4;5;50")), "Zeile 3: keine Zahl von 1 bis 49: 50"},
        BadCase{"NumberZero", csv(csvLine("1994-01-09", "0;2;3;4;5;6")), "Zeile 2: keine Zahl von 1 bis 49: 0"},
        BadCase{"NotANumber", csv(csvLine("1994-01-09", "1;2;3;4;5;x")), "Zeile 2: keine Zahl von 1 bis 49: x"},
        BadCase{"NumberTwice", csv(csvLine("1994-01-09", "1;2;3;4;5;2")), "Zeile 2: Zahl 2 zweimal gezogen"},
        BadCase{"FiveNumbers", csv("1994-01-09;samstag;1;2;3;4;5;\n"),
                "Zeile 2: 9 Felder erwartet (datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl), 8 gefunden"},
        BadCase{"NoLeapDay", csv(kOk + csvLine("1994-02-29")), "Zeile 3: kein gültiges Datum: 1994-02-29"},
        BadCase{"Month13", csv(csvLine("1994-13-01")), "Zeile 2: kein gültiges Datum: 1994-13-01"},
        BadCase{"DateTwice", csv(kOk + csvLine("1994-01-09") + csvLine("1994-01-02", "7;8;9;10;11;12")),
                "Zeile 4: Datum 1994-01-02 zweimal (schon Zeile 2)"},
        BadCase{"Superzahl10", csv(csvLine("1994-01-09", "1;2;3;4;5;6", "10")),
                "Zeile 2: keine Superzahl von 0 bis 9: 10"},
        BadCase{"UnknownDrawType", csv("1994-01-09;freitag;1;2;3;4;5;6;\n"),
                "Zeile 2: unbekannte Ziehung: freitag (samstag oder mittwoch)"},
        BadCase{"WednesdayBefore1986", csv("1980-01-02;mittwoch;1;2;3;4;5;6;\n"),
                "Zeile 2: das Jahr 1980 gibt es für mittwa nicht (ab 1986)"},
        BadCase{"Truncated", csv(kOk + "1994-01-09;samstag;1;2;3;4;5;4"),
                "Zeile 3: die Datei endet mitten in der Zeile (abgeschnitten?)"},
        BadCase{"NotUtf8", csv(kOk + "1994-01-09;s\xE4mstag;1;2;3;4;5;6;\n"), "Zeile 3: kein gültiges UTF-8 (Byte 87)"},
        BadCase{"FiftyFourthDrawOfAYear", fiftyFourDraws(),
                "Zeile 55: 54. Ziehung des Jahres 1994 (samstag); ein Jahr hat höchstens 53 Ziehungen"},
        BadCase{"JsonTruncated", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3)",
                "Zeile 1: kein vollständiges JSON bei Zeichen 49 (abgeschnitten oder beschädigt)"},
        BadCase{"JsonFiveNumbers", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5]}]})",
                "Datensatz 1: \"Lottozahl\" ist keine Liste von sechs Zahlen"},
        BadCase{"JsonBadDate", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5,6]},
                                           {"date":"31.04.2001","Lottozahl":[1,2,3,4,5,6]}]})",
                "Datensatz 2: kein gültiges Datum: 31.04.2001"},
        BadCase{"JsonDateTwice", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5,6]},
                                             {"date":"02.01.1994","Lottozahl":[1,2,3,4,5,7]}]})",
                "Datensatz 2: Datum 1994-01-02 zweimal (schon Datensatz 1)"},
        BadCase{"JsonSuperzahl12", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5,6],"Superzahl":12}]})",
                "Datensatz 1: keine Superzahl von 0 bis 9: 12"},
        BadCase{"JsonNumberAsText", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5,"6"]}]})",
                "Datensatz 1: keine Zahl von 1 bis 49: \"6\""},
        BadCase{"ExportWeekSkipped", std::string(kExportHeader) + "\nsamstag;1994;1;1;2;3;4;5;6\nsamstag;1994;3;1;2;3;4;5;6\n",
                "Zeile 3: Woche 3 von samstag 1994 folgt auf Woche 1 (die Wochen sind die Plätze in der Jahresdatei)"},
        BadCase{"ExportWeekTwice", std::string(kExportHeader) + "\nmittwb;1990;1;1;2;3;4;5;6\nmittwb;1990;1;1;2;3;4;5;7\n",
                "Zeile 3: Woche 1 von mittwb 1990 zweimal"},
        BadCase{"UnknownForm", "Datum,Zahlen\n", "Zeile 1: Form nicht erkannt: erwartet die Kopfzeile "
                                                 "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl oder "
                                                 "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6, oder JSON {\"data\":[…]}"},
        BadCase{"Empty", "\n", "die Datei ist leer"}),
    [](const testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

// --- The merge of one year ---

struct MergeCase {
  const char* name;
  std::string file;
  MergeOutcome outcome;
  std::string bytes;  // with kAppended
  int added;
};

class MergeYear : public testing::TestWithParam<MergeCase> {};

const std::vector<Draw> kArchiveYear{kA, kB, kC};

TEST_P(MergeYear, AppendsAfterTheDrawsTheProgramReadsOrLeavesTheYear) {
  const MergeCase& c = GetParam();
  const YearMerge m = mergeYear(c.file, kArchiveYear, false);
  EXPECT_EQ(m.outcome, c.outcome);
  EXPECT_EQ(m.bytes, c.bytes);
  EXPECT_EQ(m.addedDraws, c.added);
}

INSTANTIATE_TEST_SUITE_P(
    DrawArchive, MergeYear,
    testing::Values(
        MergeCase{"Empty", "", MergeOutcome::kAppended, yearFileBytes(kArchiveYear), 3},
        // The typed prefix keeps its own bytes, here one draw on one line with commas.
        MergeCase{"TypedPrefix", "3,11,19,27,38,45\r\n", MergeOutcome::kAppended,
                  "3,11,19,27,38,45\r\n" + drawRecord(kB) + drawRecord(kC), 2},
        MergeCase{"ContinuedAtTheMark", drawRecord(kA) + "\x1a" + "Notiz", MergeOutcome::kAppended,
                  drawRecord(kA) + drawRecord(kB) + drawRecord(kC), 2},
        MergeCase{"AllThereAndOneTypedLater", yearFileBytes({kA, kB, kC, kD}), MergeOutcome::kUnchanged, "", 0},
        MergeCase{"DifferentDraw", drawRecord(kA) + drawRecord(kD), MergeOutcome::kConflict, "", 0},
        MergeCase{"LineFeeds", " 3 \n 11 \n", MergeOutcome::kConflict, "", 0},
        MergeCase{"IncompleteDraw", drawRecord(kA) + " 1 \r\n 2 \r\n", MergeOutcome::kConflict, "", 0},
        // An empty line after the draws would hide what is appended behind it.
        MergeCase{"BlankLineAfterTheDraws", drawRecord(kA) + "\r\n", MergeOutcome::kConflict, "", 0}),
    [](const testing::TestParamInfo<MergeCase>& c) { return std::string(c.param.name); });

TEST(MergeYearConflict, NamesTheWeekAndBothDrawsOrTheLineAndIsReplacedOnRequest) {
  const std::string file = drawRecord(kA) + drawRecord(kD);
  YearMerge m = mergeYear(file, kArchiveYear, false);
  EXPECT_EQ(m.conflict, ConflictKind::kDifferentDraw);
  EXPECT_EQ(m.week, 2);
  EXPECT_EQ(m.fileDraw, kD);
  EXPECT_EQ(m.archiveDraw, kB);

  m = mergeYear(" 3 \n 11 \n", kArchiveYear, false);
  EXPECT_EQ(m.conflict, ConflictKind::kUnreadText);
  EXPECT_EQ(m.stopLine, 2);

  m = mergeYear(file, kArchiveYear, true);
  EXPECT_EQ(m.outcome, MergeOutcome::kReplaced);
  EXPECT_EQ(m.bytes, yearFileBytes(kArchiveYear));
  EXPECT_EQ(m.addedDraws, 3);
}

// The fuzzer's seed corpus, read as archives: each one refused or read into years that hold
// together.
TEST(DrawArchiveCorpus, EverySeedIsRefusedOrHoldsTogether) {
  const std::vector<CorpusSeed> seeds = fuzzCorpus("draw_archive");
  ASSERT_FALSE(seeds.empty()) << "no seeds for draw_archive";
  for (const CorpusSeed& seed : seeds) EXPECT_EQ(drawArchiveFault(seed.bytes), "") << seed.name;
}

}  // namespace
