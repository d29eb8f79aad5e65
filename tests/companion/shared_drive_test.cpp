// The companion beside the program on one drive: the drive's lock, the modes and owners of
// replaced files, a size limit, unreadable directories and files, links, and refused input
// quoted short.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "companion/tool_fixture.h"
#include "core/history/draw_file_format.h"
#include "host/drive_lock.h"
#include "support/other_user.h"
#include "support/sample_draws.h"

using namespace host;
using namespace console;
using namespace core;
using namespace state;
using namespace companion;

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

const std::string kHeader = "datum;ziehung;z1;z2;z3;z4;z5;z6;superzahl\n";

// The first `count` Saturday draws of `year` from the shipped record, as lines of its CSV.
std::string recordLines(int year, int count) {
  std::ifstream record(QUINTOB2_SOURCE_DIR "/dist/history/ziehungen-6aus49.csv");
  std::string lines;
  for (std::string line; count > 0 && std::getline(record, line);)
    if (line.starts_with(std::to_string(year) + "-") && line.find(";samstag;") != std::string::npos) {
      lines += line + "\n";
      --count;
    }
  return lines;
}

std::string recordArchive(int year, int count) { return kHeader + recordLines(year, count); }

std::string writeArchive(const TempDrive& drive, const std::string& bytes) {
  const fs::path file = drive.root() / "archiv";
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

ToolResult runWithPatience(const TempDrive& drive, const std::vector<std::string>& args,
                           std::chrono::milliseconds patience) {
  std::ostringstream out, err;
  ToolRun run{out, err, drive.root()};
  run.today = kFixtureToday;
  run.lockPatience = patience;
  const int status = runTool(args, run);
  return {status, out.str(), err.str()};
}

TEST(DriveLock, AnImportWaitsForTheLockAndGivesUpNamingIt) {
  TempDrive drive;
  drive.file("samstag/1994", "");
  const std::string archive = writeArchive(drive, recordArchive(1994, 3));
  const fs::path program = drive.root() / "quintob2";
  {
    DriveLock held = lockDrive(program, 0ms);
    ASSERT_TRUE(held) << held.failure.message();
    ToolResult r = runWithPatience(drive, {"import", archive}, 1000ms);
    EXPECT_EQ(r.status, kDoneInPart);
    EXPECT_EQ(r.err, "quintob2-werkzeug: Laufwerk gesperrt: " + driveLockFile(program).string() +
                         " nach 1 s noch in Benutzung (Programm speichert gerade?); nichts übernommen\n");
    EXPECT_EQ(drive.read("samstag/1994"), "");
  }
  // Released while the import waits: it goes on.
  std::optional<DriveLock> held = lockDrive(program, 0ms);
  std::thread release([&] {
    std::this_thread::sleep_for(200ms);
    held.reset();
  });
  ToolResult r = runWithPatience(drive, {"import", archive}, 5000ms);
  release.join();
  EXPECT_EQ(r.status, kDone) << r.err;
  EXPECT_EQ(readDrawFile(drive.read("samstag/1994")).completeDraws(), 3);
}

TEST(DriveLock, ALockFileThatCannotBeOpenedRefusesTheImportWithItsReason) {
  TempDrive drive;
  drive.file("samstag/1994", "");
  fs::create_directory(drive.dir(std::string(kDriveLockName)));
  ToolResult r = runToolOn(drive, {"import", writeArchive(drive, recordArchive(1994, 3))});
  EXPECT_EQ(r.status, kDoneInPart);
  EXPECT_NE(r.err.find("Sperrdatei " + drive.dir(std::string(kDriveLockName)).string() +
                       ": ist ein Verzeichnis; nichts übernommen"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(drive.read("samstag/1994"), "");
}

// A replaced year file keeps its mode (and its owner, where root imports); a new one gets the
// umask's mode, as the lock file does.
TEST(ReplacedFiles, KeepTheirModeAndOwnerAndNewOnesFollowTheUmask) {
  TempDrive drive;
  drive.file("samstag/1994", "");
  const fs::path old = drive.dir("samstag") / "1994";
  ::chmod(old.c_str(), 0600);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(old.c_str(), 4242, 4343), 0);
  }
  const mode_t before = ::umask(027);
  ToolResult r =
      runToolOn(drive, {"import", writeArchive(drive, kHeader + recordLines(1994, 2) + recordLines(1995, 1))});
  ::umask(before);
  EXPECT_EQ(r.status, kDone) << r.err;
  struct stat st {};
  ASSERT_EQ(::stat(old.c_str(), &st), 0);
  EXPECT_EQ(readDrawFile(drive.read("samstag/1994")).completeDraws(), 2);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
  }
  ASSERT_EQ(::stat((drive.dir("samstag") / "1995").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat(driveLockFile(drive.root() / "quintob2").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Run as the real program, under a file-size limit: the failed write is reported, not a kill.
TEST(SizeLimit, TheWriteFailsAndIsSaidWithNoTemporaryFileLeft) {
  TempDrive drive;
  drive.file("samstag/1996", "");
  const std::string archive = writeArchive(drive, recordArchive(1996, 52));
  const std::string command = "ulimit -f 1; LC_ALL=C.UTF-8 QUINTOB2_DRIVE_C='" + drive.root().string() + "' '" +
                              QUINTOB2_BIN_DIR + "/quintob2-werkzeug' import '" + archive + "' >'" +
                              (drive.root() / "out").string() + "' 2>&1";
  const int status = std::system(("sh -c \"" + command + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), kDoneInPart);
  std::ifstream in(drive.root() / "out");
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("samstag/1996: nicht geschrieben (Dateigröße über der erlaubten Grenze)"), std::string::npos)
      << said;
  EXPECT_EQ(drive.read("samstag/1996"), "");
  for (const auto& e : fs::directory_iterator(drive.dir("samstag")))
    EXPECT_EQ(e.path().filename(), "1996") << "left: " << e.path();
}

TEST(UnreadableDrawDirectory, ExportPruefenAndStatistikNameIt) {
  TempDrive drive;
  drive.file("samstag/1994", std::string(drawRecord(sample::kA)));
  drive.file("mittwa/2001", std::string(drawRecord(sample::kB)));
  ::chmod(drive.dir("mittwa").c_str(), 0);
  const std::string said = asUnprivilegedUser([&] {
    ToolResult exported = runToolOn(drive, {"export"});
    ToolResult checked = runToolOn(drive, {"pruefen"});
    ToolResult counted = runToolOn(drive, {"statistik"});
    return std::to_string(exported.status) + "|" + exported.err + "|" + std::to_string(checked.status) + "|" +
           checked.out + "|" + std::to_string(counted.status) + "|" + counted.err;
  });
  ::chmod(drive.dir("mittwa").c_str(), 0755);
  // Each command names the directory alike.
  EXPECT_NE(said.find("1|quintob2-werkzeug: mittwa: Verzeichnis nicht lesbar (keine Berechtigung)\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("|1|"), std::string::npos) << said;
  EXPECT_NE(said.find("mittwa: Verzeichnis nicht lesbar (keine Berechtigung)\n"), std::string::npos) << said;
  EXPECT_EQ(said.find("mittwa/1986: fehlt"), std::string::npos) << said;
  EXPECT_TRUE(said.ends_with("|1|quintob2-werkzeug: mittwa: Verzeichnis nicht lesbar (keine Berechtigung)\n")) << said;
}

TEST(YearFiles, ALinkIsNamedByPruefenAndAnUnreadableFileEndsTheAnalysesWithStatusOne) {
  TempDrive drive;
  drive.yearFiles(2030);
  const fs::path outside = drive.root() / "anderswo";
  std::ofstream(outside, std::ios::binary) << drawRecord(sample::kA);
  fs::remove(drive.dir("samstag") / "1994");
  fs::create_symlink(outside, drive.dir("samstag") / "1994");
  ToolResult checked = runToolOn(drive, {"pruefen"});
  EXPECT_EQ(checked.status, kDoneInPart);
  EXPECT_NE(checked.out.find("samstag/1994: ist ein symbolischer Link; keines der Programme schreibt hinein\n"),
            std::string::npos)
      << checked.out;

  fs::remove(drive.dir("samstag") / "1995");
  ASSERT_EQ(::mkfifo((drive.dir("samstag") / "1995").c_str(), 0644), 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"rueckblick", "--zahlen", "1,2,3,4,5,6,7,8,9,10"},
        std::vector<std::string>{"statistik", "--ziehung", "samstag"}}) {
    ToolResult looked = runToolOn(drive, args);
    EXPECT_EQ(looked.status, kDoneInPart) << args.front();
    EXPECT_NE(looked.err.find("quintob2-werkzeug: samstag/1995: nicht lesbar (keine gewöhnliche Datei)\n"),
              std::string::npos)
        << looked.err;
  }
}

TEST(Bericht, RefusesALinkInTheReportDirectory) {
  TempDrive drive;
  const fs::path outside = drive.root() / "geheim";
  std::ofstream(outside, std::ios::binary) << "geheim\r\n";
  fs::create_symlink(outside, drive.dir("erfindung") / "link");
  ToolResult r = runToolOn(drive, {"bericht", "link"});
  EXPECT_EQ(r.status, kWrongUse);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("(ist ein symbolischer Link)"), std::string::npos) << r.err;
}

// Refused input is quoted short, with control bytes escaped; a key given twice is bad input.
TEST(BadInput, IsQuotedShortAndADuplicateKeyIsRefused) {
  struct Case {
    const char* what;
    std::string archive;
    const char* said;
  };
  const Case cases[] = {
      {"a huge number field", kHeader + "1994-01-02;samstag;" + std::string(100000, '7') + ";2;3;4;5;6;\n",
       "keine Zahl von 1 bis 49: 777777777777777777777777…; nichts übernommen"},
      {"a NUL byte", kHeader + "1994-01-02;samstag;1;2;3;4;5;6" + std::string(1, '\0') + "x;\n",
       "keine Zahl von 1 bis 49: 6\\x00x; nichts übernommen"},
      {"a key twice", R"({"data":[{"date":"02.01.1994","Lottozahl":[1,2,3,4,5,6]}],"data":[]})",
       "JSON: Schlüssel \"data\" zweimal in einem Objekt; nichts übernommen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    drive.file("samstag/1994", "");
    ToolResult r = runToolOn(drive, {"import", writeArchive(drive, c.archive)});
    EXPECT_EQ(r.status, kWrongUse);
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err.substr(0, 300);
    EXPECT_LT(r.err.size(), 300u);
    EXPECT_EQ(drive.read("samstag/1994"), "");
  }
}

}  // namespace
