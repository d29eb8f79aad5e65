// import and export on a drive: appending after typed draws, conflicts, bad archives, the round
// trip, and writes that fail or would go through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "companion/tool_fixture.h"
#include "core/history/draw_dates.h"
#include "core/history/draw_file_format.h"
#include "core/history/draw_quotas.h"
#include "state/text_files.h"
#include "support/file_size_limit.h"
#include "support/sample_draws.h"

using namespace console;
using namespace core;
using namespace state;
using namespace companion;

namespace fs = std::filesystem;

namespace {

using namespace sample;

const std::string kArchive =
    "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n"
    "1994-01-01;samstag;3;11;19;27;38;45;\n"
    "1994-01-08;samstag;1;2;3;4;5;6;\n"
    "1994-01-15;samstag;7;14;21;28;35;42;\n"
    "2001-01-03;mittwoch;9;10;20;30;40;49;7\n";

// The archive in a file of its own, beside the drive.
std::string archiveFile(const TempDrive& drive, const std::string& bytes, const std::string& name = "archiv") {
  const fs::path file = drive.root() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

// Every file below quintob2/ with its inode, size and bytes: a rewrite shows as a new inode.
std::map<std::string, std::pair<ino_t, std::string>> snapshot(const TempDrive& drive) {
  std::map<std::string, std::pair<ino_t, std::string>> files;
  for (const auto& e : fs::recursive_directory_iterator(drive.root() / "quintob2")) {
    if (!e.is_regular_file()) continue;
    struct stat st {};
    ::stat(e.path().c_str(), &st);
    const std::string relative = fs::relative(e.path(), drive.root() / "quintob2").string();
    files[relative] = {st.st_ino, drive.read(relative)};
  }
  return files;
}

TEST(Import, AppendsAfterTheTypedDrawsAndASecondImportWritesNothing) {
  TempDrive drive;
  drive.yearFiles(2030);
  drive.file("samstag/1994", "3,11,19,27,38,45\r\n");  // week 1 typed by hand
  const std::string archive = archiveFile(drive, kArchive);

  ToolResult r = runToolOn(drive, {"import", archive});
  EXPECT_EQ(r.status, kDone) << r.err;
  EXPECT_EQ(r.out,
            "samstag: 2 Ziehungen ergänzt, 0 ersetzt, 1 unverändert, 0 Jahre im Konflikt\n"
            "mittwa: 1 Ziehung ergänzt, 0 ersetzt, 0 unverändert, 0 Jahre im Konflikt\n"
            "mittwb: 0 Ziehungen ergänzt, 0 ersetzt, 0 unverändert, 0 Jahre im Konflikt\n");
  EXPECT_EQ(drive.read("samstag/1994"), "3,11,19,27,38,45\r\n" + drawRecord(kB) + drawRecord(kC));
  EXPECT_EQ(drive.read("mittwa/2001"), drawRecord(kD));
  EXPECT_EQ(drive.read("mittwb/2001"), "");

  const auto before = snapshot(drive);
  ToolResult again = runToolOn(drive, {"import", archive});
  EXPECT_EQ(again.status, kDone);
  EXPECT_NE(again.out.find("samstag: 0 Ziehungen ergänzt, 0 ersetzt, 3 unverändert"), std::string::npos) << again.out;
  EXPECT_EQ(snapshot(drive), before) << "no byte changed, no file rewritten";
}

TEST(Import, AppendsAsTheProgramsOwnAppendDoes) {
  // A file with an end-of-file mark and a note behind it is continued at the mark.
  TempDrive drive;
  const std::string typed = drawRecord(kA) + "\x1a" + "Notiz hinter der Marke, laenger als eine Ziehung";
  drive.file("samstag/1994", typed);
  drive.file("mittwa/1994", typed);
  appendRecord(drive.dir("mittwa") / "1994", drawRecord(kB) + drawRecord(kC));
  ASSERT_EQ(runToolOn(drive, {"import", archiveFile(drive, kArchive)}).status, kDone);
  EXPECT_EQ(drive.read("samstag/1994"), drive.read("mittwa/1994"));
}

TEST(Import, AConflictingYearIsNamedAndLeftAloneUntilReplaced) {
  TempDrive drive;
  drive.file("samstag/1994", drawRecord(kA) + drawRecord(kD));
  drive.file("mittwa/2001", " 9 \n 10 \n 20 \n");  // saved with LF line ends: the program reads none
  const std::string archive = archiveFile(drive, kArchive);

  ToolResult r = runToolOn(drive, {"import", archive});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_NE(r.out.find("samstag/1994: Woche 2: in der Datei 9 10 20 30 40 49, im Archiv 1 2 3 4 5 6; das Jahr "
                       "bleibt, wie es ist (--ersetzen ersetzt die abweichenden Wochen)\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("mittwa/2001: Zeile 2: hier hört das Programm auf zu lesen (Zeilenenden LF statt CR LF: "
                       "unix2dos); das Jahr bleibt, wie es ist\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("samstag: 0 Ziehungen ergänzt, 0 ersetzt, 1 unverändert, 1 Jahr im Konflikt\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.err, "quintob2-werkzeug: 2 Jahre nicht übernommen\n");
  EXPECT_EQ(drive.read("samstag/1994"), drawRecord(kA) + drawRecord(kD));
  EXPECT_EQ(drive.read("mittwa/2001"), " 9 \n 10 \n 20 \n");

  // --ersetzen: week 2 replaced, week 3 appended; text the program never reads is never replaced.
  ToolResult replaced = runToolOn(drive, {"import", archive, "--ersetzen"});
  EXPECT_EQ(replaced.status, kDoneInPart) << replaced.out;
  EXPECT_NE(replaced.out.find("samstag/1994: 1 Woche ersetzt\n"), std::string::npos) << replaced.out;
  EXPECT_EQ(drive.read("samstag/1994"), drawRecord(kA) + drawRecord(kB) + drawRecord(kC));
  EXPECT_EQ(drive.read("mittwa/2001"), " 9 \n 10 \n 20 \n");
}

TEST(Import, ABadArchiveOrAMissingDirectoryWritesNothing) {
  TempDrive drive;
  drive.file("samstag/1994", "");
  const std::string bad = archiveFile(drive, kArchive + "1994-02-30;samstag;1;2;3;4;5;6;\n");
  const auto before = snapshot(drive);
  ToolResult r = runToolOn(drive, {"import", bad});
  EXPECT_EQ(r.status, kWrongUse);
  EXPECT_EQ(r.err, "quintob2-werkzeug: " + bad + ": Zeile 6: kein gültiges Datum: 1994-02-30; nichts übernommen\n");
  EXPECT_EQ(snapshot(drive), before);

  fs::remove_all(drive.dir("mittwa"));
  ToolResult missing = runToolOn(drive, {"import", archiveFile(drive, kArchive)});
  EXPECT_EQ(missing.status, kWrongUse);
  EXPECT_NE(missing.err.find("Ziehungsverzeichnis fehlt: " + drive.dir("mittwa").string()), std::string::npos);
  EXPECT_EQ(snapshot(drive), before);

  ToolResult absent = runToolOn(drive, {"import", (drive.root() / "gibtsnicht").string()});
  EXPECT_EQ(absent.status, kWrongUse);
  EXPECT_NE(absent.err.find("gibtsnicht: nicht lesbar (nicht gefunden)"), std::string::npos) << absent.err;
}

TEST(Import, AFailedWriteOrALinkLeavesTheOldFile) {
  TempDrive drive;
  const std::string typed = drawRecord(kA);
  drive.file("samstag/1994", typed);
  const fs::path outside = drive.root() / "anderswo";
  std::ofstream(outside, std::ios::binary) << "";
  fs::create_symlink(outside, drive.dir("mittwa") / "2001");
  const std::string archive = archiveFile(drive, kArchive);
  {
    FileSizeLimit limit(typed.size() + 10);  // the grown 1994 does not fit
    ToolResult r = runToolOn(drive, {"import", archive});
    EXPECT_EQ(r.status, kDoneInPart);
    EXPECT_NE(r.out.find("samstag/1994: nicht geschrieben (Dateigröße über der erlaubten Grenze); die alte Datei "
                         "bleibt\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("mittwa/2001: nicht geschrieben (ist ein symbolischer Link)"), std::string::npos) << r.out;
  }
  EXPECT_EQ(drive.read("samstag/1994"), typed);
  EXPECT_EQ(fs::file_size(outside), 0u);
  for (const auto& e : fs::directory_iterator(drive.dir("samstag")))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << "temporary file left: " << e.path();
}

TEST(Export, ImportingAnExportIntoAnEmptyDriveGivesByteIdenticalYearFiles) {
  TempDrive first;
  first.yearFiles(2030);
  ToolResult imported = runToolOn(first, {"import", QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv"});
  ASSERT_EQ(imported.status, kDone) << imported.err;
  first.file("mittwb/2001", drawRecord(kC) + drawRecord(kA));  // typed in; no archive has it
  const std::string exported = (first.root() / "alles.csv").string();
  ToolResult r = runToolOn(first, {"export", exported});
  ASSERT_EQ(r.status, kDone) << r.err;

  TempDrive second;
  second.yearFiles(2030);
  ToolResult back = runToolOn(second, {"import", exported});
  ASSERT_EQ(back.status, kDone) << back.err;
  EXPECT_NE(back.out.find("mittwb: 759 Ziehungen ergänzt, 0 ersetzt, 0 unverändert"), std::string::npos) << back.out;
  auto a = snapshot(first), b = snapshot(second);
  a.erase(std::string(kDrawDatesFileName));  // the export form has no days
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, file] : a) EXPECT_EQ(file.second, b[name].second) << name;
  EXPECT_EQ(b["samstag/1994"].second.size(), 1846u) << "53 Saturday draws in 1994";
}

// The public record imported and exported in its own form: the record byte for byte, with
// every Superzahl from the date file.
TEST(Export, TheArchiveFormGivesThePublicRecordBackByteForByte) {
  TempDrive drive;
  drive.yearFiles(2026);
  const std::string record = QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv";
  ASSERT_EQ(runToolOn(drive, {"import", record}).status, kDone);
  drive.file("mittwb/2001", drawRecord(kC));  // after the draw's end, undated: in the export form only
  ToolResult r = runToolOn(drive, {"export", "--form", "archiv"});
  EXPECT_EQ(r.status, kDone) << r.err;
  std::ifstream in(record, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(r.out.size(), bytes.size());
  EXPECT_TRUE(r.out == bytes) << "the first difference at byte "
                              << std::mismatch(r.out.begin(), r.out.end(), bytes.begin(), bytes.end()).first -
                                     r.out.begin();
  // The quota record onto those draws: every quota finds its draw, and the drive's quota file is
  // the record byte for byte.
  const std::string quotas = QUINTOB2_SOURCE_DIR "/dist/history/quoten-6aus49.csv";
  const ToolResult q = runToolOn(drive, {"import", quotas});
  EXPECT_EQ(q.status, kDone) << q.err;
  EXPECT_NE(q.out.find("quoten: 5.706 Ziehungen ergänzt, 0 ersetzt, 0 unverändert, 0 im Konflikt, 0 ohne gespeicherte "
                       "Ziehung\n"),
            std::string::npos)
      << q.out;
  std::ifstream quotaRecord(quotas, std::ios::binary);
  EXPECT_TRUE(drive.read(std::string(kDrawQuotasFileName)) ==
              std::string((std::istreambuf_iterator<char>(quotaRecord)), std::istreambuf_iterator<char>()));
}

TEST(Export, WritesWhatTheProgramReadsAndNeverIntoADrawDirectory) {
  TempDrive drive;
  drive.file("samstag/1955", drawRecord(kA));
  drive.file("samstag/1956", drawRecord(kB) + " 0 \r\n" + drawRecord(kC));  // read up to the 0
  drive.file("mittwb/1990", drawRecord(kD));
  ToolResult r = runToolOn(drive, {"export"});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_EQ(r.out,
            "ziehung;jahr;woche;z1;z2;z3;z4;z5;z6\n"
            "samstag;1955;1;3;11;19;27;38;45\n"
            "samstag;1956;1;1;2;3;4;5;6\n"
            "mittwb;1990;1;9;10;20;30;40;49\n");
  EXPECT_NE(r.err.find("samstag/1956: Zeile 7: hier hört das Programm auf zu lesen (1 Ziehung gelesen)"),
            std::string::npos)
      << r.err;

  const std::string intoYears = (drive.dir("samstag") / "1957").string();
  ToolResult refused = runToolOn(drive, {"export", intoYears});
  EXPECT_EQ(refused.status, kWrongUse);
  EXPECT_NE(refused.err.find("nicht in ein Ziehungsverzeichnis schreiben"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(intoYears));
}

TEST(ImportExport, HelpIsGerman) {
  TempDrive drive;
  for (const char* command : {"import", "export"}) {
    ToolResult r = runToolOn(drive, {command, "--help"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_NE(r.out.find("Aufruf: quintob2-werkzeug " + std::string(command)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ziehung;jahr;woche"), std::string::npos) << r.out;
  }
  ToolResult none = runToolOn(drive, {"import"});
  EXPECT_EQ(none.status, kWrongUse);
  EXPECT_NE(none.err.find("fehlende Angabe: DATEI"), std::string::npos) << none.err;
}

}  // namespace
