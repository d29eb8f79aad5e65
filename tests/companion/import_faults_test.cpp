// import where data was lost before: later draws never placed over earlier weeks, unreadable
// date-file lines kept, a changed Superzahl a conflict, --nur-zeigen without the lock, the
// temporary files of a killed import cleaned up; and quota archives onto the stored draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companion/draw_texts.h"
#include "companion/tool_fixture.h"
#include "core/history/draw_dates.h"
#include "core/history/draw_directories.h"
#include "core/history/draw_quotas.h"
#include "host/drive_lock.h"
#include "support/sample_draws.h"

using namespace core;
using namespace companion;

namespace fs = std::filesystem;

namespace {

using namespace sample;

// Runs import on a fresh temporary drive in each test and checks the exit status or the words
// said, and what is left on the drive afterwards. Real draws come from the shipped record through
// recordLines; numbersOf and yearFileOf turn the same lines into the bytes of a year file, so
// archive and drive can be made to agree or differ in a chosen week. A year file has no dates: the
// position of a record is its week, counted from 1, so index i of recordLines stands for week i +
// 1 in these tests. Several tests import more than once on one drive, and the later runs rely on
// what the earlier ones stored.
const std::string kHeader = "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n";

// The record's lines of one draw type and year.
std::vector<std::string> recordLines(const std::string& type, int year) {
  // A record that cannot be opened gives an empty list and no error here, so a test that indexes
  // the result depends on the file being in the source tree.
  std::ifstream record(QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv");
  std::vector<std::string> lines;
  // The year is matched with its hyphen at the start of the line and the type with a semicolon on
  // both sides, so "mittwa" does not match a line that says "mittwoch". getline drops the line
  // end, and it is put back so that lines can be joined straight into an archive.
  for (std::string line; std::getline(record, line);)
    if (line.starts_with(std::to_string(year) + "-") && line.find(";" + type + ";") != std::string::npos)
      lines.push_back(line + "\n");
  return lines;
}

// Reads the six numbers of a record line and leaves its Superzahl unread, since a year file holds
// numbers alone.
Draw numbersOf(const std::string& line) {
  Draw d{};
  // The date takes characters 0 to 9 and its semicolon is character 10, so the search from 11
  // finds the semicolon behind the draw type. In "2026-07-18;samstag;..." that one is at 18, and
  // z1 starts at 19.
  std::size_t at = line.find(';', 11) + 1;
  for (int& x : d) {
    // stoi stops at the first character that is no digit, so the rest of the line may stay in the
    // substring.
    x = std::stoi(line.substr(at));
    at = line.find(';', at) + 1;
  }
  return d;
}

// Puts the records one after the other with no header or gap. Leaving out a line would therefore
// move the later draws to earlier weeks.
std::string yearFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += drawRecord(numbersOf(line));
  return bytes;
}

// Writes the archive in binary, so that line ends and odd bytes reach the tool as given. The
// stream is a temporary that closes at the end of its statement, before the tool opens the file. A
// second call with the default name overwrites the first archive.
std::string archiveFile(const TempDrive& drive, const std::string& bytes, const std::string& name = "archiv.csv") {
  const fs::path file = drive.root() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ImportFaults, LaterDrawsAreNeverPlacedOverEarlierWeeks) {
  TempDrive drive;
  // mittwa/2000 holds the year's Wednesday A draws from January; an old archive names the four
  // December draws "mittwoch". They are weeks 49-52, not 1-4.
  const std::vector<std::string> year2000 = recordLines("mittwa", 2000);
  // Stops the test here if the record is not as expected, because indices 48 to 51 are read below.
  ASSERT_EQ(year2000.size(), 52u);
  drive.file("mittwa/2000", yearFileOf(year2000));
  std::string december = kHeader;
  // Indices 48 to 51 are weeks 49 to 52. An import that counted the archive's draws from the start
  // of the year would put them at weeks 1 to 4.
  for (std::size_t week = 48; week < 52; ++week) {
    std::string line = year2000[week];
    // Replaces the seven characters ";mittwa" from position 10 on; the semicolon behind the type
    // stays, so the other fields keep their order.
    december += line.replace(10, 7, ";mittwoch");
  }
  // With --ersetzen the import is allowed to overwrite, so a wrong week would show as replaced
  // draws and not merely as a refused conflict.
  const ToolResult r = runToolOn(drive, {"import", "--ersetzen", archiveFile(drive, december)});
  EXPECT_EQ(r.status, kDone) << r.out << r.err;
  // Four unchanged means that the draws were compared with weeks 49 to 52 and found equal there.
  EXPECT_TRUE(has(r.out, "mittwa: 0 Ziehungen ergänzt, 0 ersetzt, 4 unverändert")) << r.out;
  EXPECT_EQ(drive.read("mittwa/2000"), yearFileOf(year2000));

  // mittwa/1986 typed from January: the record's first Wednesday (4 June) stands in week 3 of the
  // file. The year is a conflict, named, even with --ersetzen.
  const std::vector<std::string> year1986 = recordLines("mittwa", 1986);
  // kB and kC take the places of weeks 1 and 2, which moves the record's first two Wednesdays to
  // weeks 3 and 4. The archive counts 4 June as week 1, because a year's weeks start at its first
  // draw.
  const std::string typed = drawRecord(kB) + drawRecord(kC) + yearFileOf({year1986[0], year1986[1]});
  drive.file("mittwa/1986", typed);
  const ToolResult shifted =
      runToolOn(drive, {"import", "--ersetzen", archiveFile(drive, kHeader + year1986[0] + year1986[1])});
  EXPECT_EQ(shifted.status, kDoneInPart);
  EXPECT_TRUE(has(shifted.out, "mittwa/1986: die Ziehung der Woche 1 (" + drawText(numbersOf(year1986[0])) +
                                   ") steht in der Datei in Woche 3"))
      << shifted.out;
  // The conflict holds back the whole year: neither of the two draws is written, and the file
  // keeps its bytes.
  EXPECT_EQ(drive.read("mittwa/1986"), typed);
}

TEST(ImportFaults, DateFileLinesItCannotReadAreKeptAndNamed) {
  TempDrive drive;
  const std::vector<std::string> year2026 = recordLines("samstag", 2026);
  // Stores weeks 1 to 27, so the archive's draw at index 27 is week 28 and simply follows the last
  // record.
  drive.file("samstag/2026", yearFileOf({year2026.begin(), year2026.begin() + 27}));
  // A spreadsheet saved the date file with TT.MM.JJJJ and CR LF.
  const std::string spreadsheet = "samstag;2026;27;04.07.2026;2;7;10;28;31;36;37\r";
  const std::string dates = std::string(kDrawDatesHeader) + "\n" + spreadsheet + "\n";
  drive.file(std::string(kDrawDatesFileName), dates);
  const ToolResult r = runToolOn(drive, {"import", archiveFile(drive, kHeader + year2026[27])});
  // The draw is imported all the same; the status tells that something on the drive could not be
  // read.
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_TRUE(has(r.err, "ziehungsdaten.csv: Zeile 2: kein Eintrag")) << r.err;
  EXPECT_TRUE(has(r.out, "samstag: 1 Ziehung ergänzt")) << r.out;
  const std::string after = drive.read(std::string(kDrawDatesFileName));
  // The search includes CR and LF, so a line rewritten with another line end or date form would
  // fail here.
  EXPECT_TRUE(has(after, spreadsheet + "\n")) << "kept as it is: " << after;
  // The kept line still counts as no entry when the file is read again, which leaves week 28 as
  // the single one.
  EXPECT_EQ(readDrawDates(after).entries.size(), 1u) << "and the new draw's entry";
}

TEST(ImportFaults, AChangedSuperzahlIsAConflictAndACorrectionSaysWhatItDrops) {
  TempDrive drive;
  const std::vector<std::string> year2026 = recordLines("samstag", 2026);
  const std::vector<std::string> first29(year2026.begin(), year2026.begin() + 29);
  std::string record = kHeader;
  for (const std::string& line : first29) record += line;
  // The first import writes the year file and the date file together. All later steps compare with
  // this state, so a failure here ends the test.
  ASSERT_EQ(runToolOn(drive, {"import", archiveFile(drive, record)}).status, kDone);
  const std::string datesBefore = drive.read(std::string(kDrawDatesFileName));

  // Week 29 (18 July) with Superzahl 6 in the record, 7 in the archive.
  std::string changed = year2026[28];
  // Pins the last field to 6 before it is edited, so that the messages below can name 6 and 7.
  ASSERT_EQ(changed.substr(changed.size() - 3), ";6\n");
  // The line ends in the digit and a newline, so the digit is the last character but one.
  changed.replace(changed.size() - 2, 1, "7");
  const std::string file = archiveFile(drive, kHeader + changed, "geaendert.csv");
  // The six numbers agree with the stored ones and the Superzahl alone differs; without --ersetzen
  // that is enough to refuse the year.
  const ToolResult refused = runToolOn(drive, {"import", file});
  EXPECT_EQ(refused.status, kDoneInPart);
  EXPECT_TRUE(has(refused.out,
                  "samstag/2026: Woche 29 (18.07.2026): Superzahl in der Datei 6, im Archiv 7; das Jahr "
                  "bleibt, wie es ist"))
      << refused.out;
  EXPECT_EQ(drive.read(std::string(kDrawDatesFileName)), datesBefore);
  // The same archive again, now with leave to replace. The earlier refusal must not have left
  // anything behind that changes the outcome.
  const ToolResult replaced = runToolOn(drive, {"import", "--ersetzen", file});
  EXPECT_EQ(replaced.status, kDone) << replaced.out;
  EXPECT_TRUE(has(replaced.out, "samstag/2026: 1 Superzahl ersetzt")) << replaced.out;
  // Entries are looked up by draw type, year and week; at() throws if the replacement had dropped
  // the entry.
  EXPECT_EQ(readDrawDates(drive.read(std::string(kDrawDatesFileName))).entries.at({kSamstag, 2026, 29}).superzahl, 7);

  // A correction through the export form: week 28 edited, week 29 as it was. Week 28's Superzahl
  // goes and is named; week 29 keeps its day and Superzahl.
  const std::string exported = (drive.root() / "alles.csv").string();
  ASSERT_EQ(runToolOn(drive, {"export", exported}).status, kDone);
  std::ifstream in(exported);
  std::string edited;
  // Swaps the line of week 28 for one with new numbers and nothing after them, and copies the
  // others as they are. The loop reads to the end of the export before the same path is opened for
  // writing, which empties it.
  for (std::string line; std::getline(in, line);)
    edited += (line.starts_with("samstag;2026;28;") ? "samstag;2026;28;1;2;3;4;5;6" : line) + "\n";
  std::ofstream(exported) << edited;
  const ToolResult corrected = runToolOn(drive, {"import", "--ersetzen", exported});
  EXPECT_EQ(corrected.status, kDone) << corrected.out;
  // Takes the old Superzahl from the record line, so the expected message follows the record.
  const std::string superzahl28 = year2026[27].substr(year2026[27].size() - 2, 1);
  EXPECT_TRUE(has(corrected.out, "samstag/2026: Woche 28: Superzahl " + superzahl28 + " der alten Ziehung entfällt"))
      << corrected.out;
  const DrawDates dates = readDrawDates(drive.read(std::string(kDrawDatesFileName)));
  EXPECT_EQ(dates.entries.count({kSamstag, 2026, 28}), 0u);
  // The export was made after the replacement, so week 29 must still have 7 here and not the
  // record's 6.
  EXPECT_EQ(dates.entries.at({kSamstag, 2026, 29}).superzahl, 7);
}

TEST(ImportFaults, ShowingNeedsNoLockAndListsTheDraws) {
  TempDrive drive;
  const std::vector<std::string> year1955 = recordLines("samstag", 1955);
  // The drive holds no 1955 file, so the draw would be an addition. The first draw of that year is
  // of 9 October and still counts as week 1.
  const ToolResult r = runToolOn(drive, {"import", "--nur-zeigen", archiveFile(drive, kHeader + year1955[0])});
  EXPECT_EQ(r.status, kDone) << r.err;
  // The output is compared whole, so the types with nothing to do must be listed with their zeros
  // as well.
  EXPECT_EQ(r.out,
            "samstag/1955: 1 Ziehung würde ergänzt\n"
            "  samstag 1955 Woche 1 (09.10.1955): 3 12 13 16 23 41\n"
            "samstag: 1 Ziehung würde ergänzt, 0 würden ersetzt, 0 unverändert, 0 Jahre im Konflikt\n"
            "mittwa: 0 Ziehungen würden ergänzt, 0 würden ersetzt, 0 unverändert, 0 Jahre im Konflikt\n"
            "mittwb: 0 Ziehungen würden ergänzt, 0 würden ersetzt, 0 unverändert, 0 Jahre im Konflikt\n"
            "Nur gezeigt: nichts geschrieben.\n");
  EXPECT_FALSE(fs::exists(host::driveLockFile(drive.dir("")))) << "no lock file created";
  EXPECT_FALSE(fs::exists(drive.dir("samstag/1955")));
}

TEST(ImportFaults, AKilledImportsTemporaryFilesGoAtTheNextRun) {
  TempDrive drive;
  // Two names that fit what an import leaves behind: a dot, the name of the file being replaced,
  // ".neu" and digits. The next two miss it, one because no year or known file stands in front,
  // the other because letters follow ".neu".
  drive.file("samstag/.2026.neu123456", " 3 \r\n");
  drive.file(".ziehungsdaten.csv.neu42", "x");
  drive.file("samstag/.notizen.neu1", "a player's own");
  drive.file("samstag/.2026.neuer", "not ours either");
  const std::string file = archiveFile(drive, kHeader + recordLines("samstag", 1955)[0]);
  // Showing comes first, while the leftovers are still there, to prove that this form does not
  // clean up either.
  ASSERT_EQ(runToolOn(drive, {"import", "--nur-zeigen", file}).status, kDone);
  EXPECT_TRUE(fs::exists(drive.dir("samstag/.2026.neu123456"))) << "showing writes nothing";
  const ToolResult r = runToolOn(drive, {"import", file});
  // Removing a leftover is told on standard error but does not lower the status.
  EXPECT_EQ(r.status, kDone) << r.err;
  EXPECT_TRUE(has(r.err, "samstag/.2026.neu123456: Rest eines abgebrochenen Imports entfernt")) << r.err;
  EXPECT_FALSE(fs::exists(drive.dir("samstag/.2026.neu123456")));
  EXPECT_FALSE(fs::exists(drive.dir(".ziehungsdaten.csv.neu42")));
  EXPECT_TRUE(fs::exists(drive.dir("samstag/.notizen.neu1")));
  EXPECT_TRUE(fs::exists(drive.dir("samstag/.2026.neuer")));
}

TEST(ImportQuotas, QuotasGoOntoTheStoredDrawsAndNeverChangeNumbers) {
  TempDrive drive;
  const std::vector<std::string> year2013 = recordLines("samstag", 2013);
  std::string record = kHeader;
  for (std::size_t week = 0; week < 18; ++week) record += year2013[week];  // to 4 May 2013
  ASSERT_EQ(runToolOn(drive, {"import", archiveFile(drive, record)}).status, kDone);
  // Kept to compare with later: the quotas go to a file of their own.
  const std::string yearFile = drive.read("samstag/2013");
  // 4 May 2013 given a day early, a draw of another game, and numbers no stored draw has.
  const std::string json = R"([
    {"draw_date":"2013-05-03","regular_numbers":[5,7,11,21,22,48],"bonus_numbers":[-1,8],
     "prize_distribution":{"2 + SZ":5,"3":8.7,"3 + SZ":16.2,"4":32.9,"4 + SZ":138.2,"5":2465,
                           "5 + SZ":7206.2,"6":773476,"6 + SZ":14245792.7}},
    {"draw_date":"2013-05-01","regular_numbers":[1,2,3,4,5,6,7],"bonus_numbers":[-1,8],"prize_distribution":{}},
    {"draw_date":"2013-04-27","regular_numbers":[1,2,3,4,5,6],"bonus_numbers":[-1,8],"prize_distribution":{"3":9}}
  ])";
  // The first entry is dated 3 May but has the numbers of the stored draw of 4 May; the numbers
  // decide, and the stored day is the one written.
  const std::string file = archiveFile(drive, json, "quoten.json");
  const ToolResult r = runToolOn(drive, {"import", file});
  // The entry of 27 April has a date that is stored but numbers that are not, so it is left out
  // and the run is done in part.
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_TRUE(has(r.out,
                  "quoten: 1 Ziehung ergänzt, 0 ersetzt, 0 unverändert, 0 im Konflikt, 1 ohne gespeicherte "
                  "Ziehung\n1 Eintrag mit sieben Zahlen übergangen"))
      << r.out;
  EXPECT_TRUE(has(r.err, "1 Quote ohne gespeicherte Ziehung mit ihren Zahlen (die erste: 27.04.2013 1 2 3 4 5 6)"))
      << r.err;
  EXPECT_EQ(drive.read("samstag/2013"), yearFile) << "numbers are never changed";
  // Amounts are stored as whole cents: 14245792.7 becomes 1424579270 and 8.7 becomes 870. A class
  // the archive does not name keeps its place as an empty field, so the columns do not shift.
  EXPECT_EQ(drive.read(std::string(kDrawQuotasFileName)),
            std::string(kDrawQuotasHeader) +
                "\nsamstag;2013-05-04;5;7;11;21;22;48;;EUR;1424579270;77347600;;720620;246500;;13820;3290;;1620;870;"
                "500\n");

  // Again: unchanged. A differing quota is a conflict named like a differing draw.
  std::string other = json;
  // Replaces ten characters by ten others and so raises one amount by exactly 1 EUR, while the
  // other amounts stay equal.
  other.replace(other.find("14245792.7"), 10, "14245793.7");
  const std::string otherFile = archiveFile(drive, other, "andere.json");
  const ToolResult conflict = runToolOn(drive, {"import", otherFile});
  EXPECT_EQ(conflict.status, kDoneInPart);
  EXPECT_TRUE(has(conflict.out,
                  "samstag/2013: Woche 18 (04.05.2013): 6+SZ in der Datei 14.245.792,70 EUR, im "
                  "Archiv 14.245.793,70 EUR; die Quoten bleiben, wie sie sind (--ersetzen ersetzt sie)"))
      << conflict.out;
  const ToolResult replaced = runToolOn(drive, {"import", "--ersetzen", otherFile});
  EXPECT_TRUE(has(replaced.out, "quoten: 0 Ziehungen ergänzt, 1 ersetzt")) << replaced.out;
  // One euro more is 100 cents more than the 1424579270 stored before.
  EXPECT_EQ(readDrawQuotas(drive.read(std::string(kDrawQuotasFileName)))
                .entries.at({kSamstag, 2013, 18})
                .quota(QuotaClass::k6SZ),
            1424579370);

  // The quota file's own form reads back the same.
  const std::string own = drive.read(std::string(kDrawQuotasFileName));
  // Empties the quota file, so that the comparison below can succeed only if the import writes the
  // entry again.
  drive.file(std::string(kDrawQuotasFileName), "");
  // This file holds nothing but the one matched draw, so no entry is left over and the status is
  // kDone.
  const ToolResult back = runToolOn(drive, {"import", archiveFile(drive, own, "quoten.csv")});
  EXPECT_EQ(back.status, kDone) << back.err;
  EXPECT_EQ(drive.read(std::string(kDrawQuotasFileName)), own);
}

}  // namespace
