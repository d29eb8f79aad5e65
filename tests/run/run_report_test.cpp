#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/menus.h"
#include "host/drive_lock.h"
#include "run/pages.h"
#include "run/run_report.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"
#include "support/rows_fixture.h"
#include "support/text_lines.h"

using namespace console;
using namespace core;
using namespace state;
using namespace run;
using namespace app;

namespace fs = std::filesystem;

namespace {

const std::vector<int> kSet{3, 7, 12, 19, 25, 31, 40, 44};

// The header of a full-system report on kSet with the values its save gives it ("ö" is 94h).
const std::vector<std::string> kHeader{
    "",
    kReportCredit,
    "SYSTEMWAHL ...........: 8 Zahlen",
    "VOLLSYSTEM NORMAL ....: 28 Reihen",
    "VOLLSYSTEM COMPUTER ..: 28 Reihen",
    "GEWINN GARANTIE ......: 6 zu 100 %",
    "",
    "SYSTEMZAHLEN :",
    " 3  7  12  19  25  31  40  44 ",
    "",
    "FILTER.......\t\tGERADE\tUNGERADE\t1....24\t\t25...49",
    "H\224chste Wert:\t\t 3 \t 5 \t\t 4 \t\t 4 ",
    "",
    "FILTER-ZEHNER :  0    1    2    3    4  ",
    "H\224chste   Wert:  2    2    1    1    2  ",
    "",
    "FILTER-ENDZIF.:  0    1    2    3    4    5    6    7    8    9  ",
    "H\224chste  Wert :  1    1    1    1    1    1    0    1    0    1  ",
    "",
    "\tABWICKLUNG VOLLSYSTEM :",
    "",
};

void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// The report of kSet: header and the 28 rows in lexicographic order.
std::vector<std::string> fullReport() {
  std::vector<std::string> lines = kHeader;
  std::vector<bool> pick(8, false);
  std::fill(pick.begin(), pick.begin() + 6, true);
  int number = 0;
  do {
    std::ostringstream line;
    line << "\t " << ++number << " :";
    for (int i = 0; i < 8; ++i)
      if (pick[static_cast<std::size_t>(i)]) line << "\t " << kSet[static_cast<std::size_t>(i)] << " ";
    lines.push_back(line.str());
  } while (std::prev_permutation(pick.begin(), pick.end()));
  return lines;
}

struct SaveScenario : Scenario {
  SaveScenario() { defineSet(program, kSet); }
  // VOLLSYSTEM, option 4, the typed names, the closing key.
  void save(const std::vector<std::string>& names) {
    keys({"4"});
    for (const auto& n : names) text(n).keys({"\r"});
    keys({"x"});
  }
  std::string report(const std::string& name) { return drive.read("erfindung/" + name); }
};

TEST(SystemReport, BytesOfAFullSystemReport) {
  SaveScenario s;
  s.save({"  bericht.txt"});
  s.runMenus(static_cast<int>(Menu::FullSystem));
  EXPECT_TRUE(s.console.keys.empty());
  expectLines(linesOf(s.report("bericht.txt")), fullReport());
  EXPECT_EQ(s.program.currentDirectory, s.drive.dir("samstag"));
  EXPECT_EQ(s.program.save.activeSave, 0);
  EXPECT_FALSE(s.program.save.file.isOpen());
  EXPECT_EQ(s.console.beeps, 0);
}

TEST(SystemReport, RowLineBytes) {
  const int row[] = {3, 7, 12, 19, 25, 31};
  EXPECT_EQ(reportRowLine(12, row),
            "\x09\x20\x31\x32\x20\x3A"
            "\x09\x20\x33\x20\x09\x20\x37\x20\x09\x20\x31\x32\x20\x09\x20\x31\x39\x20"
            "\x09\x20\x32\x35\x20\x09\x20\x33\x31\x20\x0D\x0A");
}

TEST(SystemReport, TwoSavesUnderOneNameAppend) {
  SaveScenario s;
  s.save({"doppelt"});
  s.save({"doppelt"});
  s.runMenus(static_cast<int>(Menu::FullSystem));
  auto once = fullReport();
  auto twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  expectLines(linesOf(s.report("doppelt")), twice);
}

TEST(SystemReport, NameAsThePromptTakesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"  abc", "abc"}, {"abc,def", "abc"}, {"\"a,b\"", "a,b"}, {"  \"x y\" z", "x y"},
      {"   ", ""},      {",", ""},          {"a b", "a b"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(reportNameOf(typed), name) << typed;
}

// A long name stops at the edge of the name box; the frame around it stays whole.
TEST(SystemReport, NameStaysInsideItsBox) {
  SaveScenario typing;
  typing.keys({"4"}).text("abcdefghijklmnopqrstuvwxyz");
  typing.runMenus(static_cast<int>(Menu::FullSystem));
  EXPECT_EQ(typing.text(16, 25, 28), "║ NAME: ? abcdefghijklmnop║░");
  SaveScenario s;
  s.save({"abcdefghijklmnopqrstuvwxyz"});
  s.runMenus(static_cast<int>(Menu::FullSystem));
  expectLines(linesOf(s.report("abcdefghijklmnop")), fullReport());
}

// A refused name beeps and asks again; the good name that follows gets the one report, and
// nothing is created or changed outside the report directory.
TEST(SystemReport, RefusedNamesAskAgain) {
  const char* refused[] = {"", "   ", "a/b", "/tmp/x", "..", "../samstag/1994", "ordner", "verweis"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    SaveScenario s;
    fs::create_directory(s.drive.dir("erfindung") / "ordner");
    s.drive.file("ziel", "unverändert");
    fs::create_symlink(s.drive.dir("") / "ziel", s.drive.dir("erfindung") / "verweis");
    s.drive.file("samstag/1994", "");
    s.save({name, "gut"});
    s.runMenus(static_cast<int>(Menu::FullSystem));
    EXPECT_TRUE(s.console.keys.empty());
    EXPECT_EQ(s.console.beeps, 1);
    expectLines(linesOf(s.report("gut")), fullReport());
    EXPECT_EQ(s.drive.read("ziel"), "unverändert");
    EXPECT_EQ(s.drive.read("samstag/1994"), "");
    EXPECT_FALSE(fs::exists(s.drive.dir("erfindung") / "a"));
    std::size_t entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(s.drive.dir("erfindung"))) ++entries;
    EXPECT_EQ(entries, 3u);  // ordner, verweis, gut
    EXPECT_EQ(s.program.currentDirectory, s.drive.dir("samstag"));
    EXPECT_EQ(s.program.save.activeSave, 0);
  }
}

TEST(SystemReport, NoAcceptedRowWritesNothing) {
  SaveScenario s;
  s.program.values.highValue = 0;
  s.program.values.lowValue = 3;
  s.keys({"4"});
  s.runMenus(static_cast<int>(Menu::FullSystem));  // ends at the message's key wait
  EXPECT_EQ(s.text(17, 10, 4), "Ihre");
  EXPECT_TRUE(fs::is_empty(s.drive.dir("erfindung")));
  EXPECT_EQ(s.program.save.activeSave, 0);
}

TEST(SystemReport, EscDuringTheWritingRunKeepsTheRowsWritten) {
  SaveScenario s;
  s.console.pollKeys[28 + 5] = keys::kEsc;  // the fifth candidate of the writing run
  s.save({"halb"});
  s.runMenus(static_cast<int>(Menu::FullSystem));
  auto expected = fullReport();
  expected.resize(kHeader.size() + 4);
  expectLines(linesOf(s.report("halb")), expected);
  EXPECT_EQ(s.program.save.activeSave, 0);
  EXPECT_EQ(s.program.currentDirectory, s.drive.dir("samstag"));
}

// A file size limit makes a write fail: the text before it stays, the player is told what
// became of the report, and the program goes back to the menu with the draw directory current.
// The header is written whole or not at all, so a failing header means no report.
struct FailedWriteCase {
  const char* name;
  int rowLinesBefore;  // row lines written before the failing one; -1: the header fails
  const char* message;
};

TEST(SystemReport, FailedWriteKeepsTheTextBeforeAndSaysSo) {
  const FailedWriteCase cases[] = {
      {"the fourth row line", 3, "Schreibfehler : Bericht nur unvollständig gespeichert"},
      {"the header", -1, "Schreibfehler : Bericht nicht gespeichert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveScenario s;
    s.save({"voll"});
    s.console.keys.pop_back();  // the script ends at the fault message's key wait
    const std::size_t kept = c.rowLinesBefore < 0 ? 0 : kHeader.size() + static_cast<std::size_t>(c.rowLinesBefore);
    std::string before;
    for (std::size_t i = 0; i < kept; ++i) before += fullReport()[i] + "\r\n";
    // ö is two bytes in the source and one in the file.
    std::size_t limit = (kept == 0 ? 0 : before.size() - 3) + 10;

    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.runMenus(static_cast<int>(Menu::FullSystem));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    auto expected = fullReport();
    expected.resize(kept);
    expectLines(linesOf(s.report("voll")), expected);
    EXPECT_NE(s.text(13, 9, 61).find(c.message), std::string::npos);
    EXPECT_EQ(s.console.beeps, 1);
    EXPECT_EQ(s.program.save.activeSave, 0);
    EXPECT_FALSE(s.program.save.file.isOpen());
    EXPECT_EQ(s.program.currentDirectory, s.drive.dir("samstag"));
  }
}

// A report that cannot even be opened (here: no file descriptor left; for a player a report
// directory without write permission or a full disk) says so and leaves nothing pending: the
// draw directory is current again, so the next draw file lands where it belongs. A save with
// a refused and a good name comes first: the sanitizers' type checks need file descriptors
// of their own the first time they meet a type, so everything is met before the limit.
TEST(SystemReport, ReportThatCannotBeOpenedSaysSoAndRestoresTheDrawDirectory) {
  SaveScenario s;
  s.save({"", "gut"});
  s.runMenus(static_cast<int>(Menu::FullSystem));  // ends at the menu's key wait
  s.console.beeps = 0;
  s.save({"zu"});
  s.console.keys.pop_back();  // the script ends at the fault message's key wait
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit none = old;
  none.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  s.runMenus(static_cast<int>(Menu::FullSystem));
  setrlimit(RLIMIT_NOFILE, &old);

  // The drive's lock file is the first to fail: named, with its reason.
  EXPECT_NE(s.text(13, 9, 61).find("Bericht nicht gespeichert :"), std::string::npos);
  EXPECT_NE(s.text(14, 9, 61).find("Sperrdatei zu viele offene Dateien"), std::string::npos) << s.text(14, 9, 61);
  EXPECT_EQ(s.console.beeps, 1);
  EXPECT_EQ(s.program.save.activeSave, 0);
  EXPECT_EQ(s.program.currentDirectory, s.drive.dir("samstag"));
  EXPECT_FALSE(fs::exists(s.drive.dir("erfindung") / "zu"));
  expectLines(linesOf(s.report("gut")), fullReport());
}

// Nothing at all can be written: the save leaves no trace, neither a new empty file nor an old
// report that lost its end-of-file mark.
TEST(SystemReport, ASaveThatWritesNothingLeavesTheDirectoryAsItWas) {
  const std::string withMark = "alt\r\n" + std::string(80, '-') + "\r\n\x1a" + std::string(48, ' ');
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "a report ending with its mark" : "a new name");
    SaveScenario s;
    if (existing) s.drive.file("erfindung/voll", withMark);
    s.save({"voll"});
    s.console.keys.pop_back();  // the script ends at the fault message's key wait
    {
      FileSizeLimit limit(0);
      s.runMenus(static_cast<int>(Menu::FullSystem));
    }
    EXPECT_NE(s.text(13, 9, 61).find("Schreibfehler : Bericht nicht gespeichert"), std::string::npos);
    if (existing)
      EXPECT_EQ(s.report("voll"), withMark);
    else
      EXPECT_TRUE(fs::is_empty(s.drive.dir("erfindung")));
  }
}

// The companion appends to reports too: while it holds the drive, the save waits, writes
// nothing and says why; a lock file that cannot be used is named, its reason whole.
TEST(SystemReport, ASaveWhileTheDriveIsHeldWritesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    bool hold;        // the companion holds the lock
    bool linkedLock;  // the lock file is a symbolic link
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"held", true, false, {"Bericht nicht gespeichert : Datei gerade in Benutzung"}},
      {"a link", false, true, {"Bericht nicht gespeichert :", "Sperrdatei ist ein symbolischer Link"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveScenario s;
    s.drive.file("erfindung/voll", "alt\r\n");
    const fs::path lockFile = host::driveLockFile(s.drive.dir(""));
    if (c.linkedLock) fs::create_symlink(s.drive.dir("erfindung") / "voll", lockFile);
    std::optional<host::DriveLock> held;
    if (c.hold) held = host::lockDrive(s.drive.dir(""), std::chrono::milliseconds{0});
    s.save({"voll"});
    s.console.keys.pop_back();  // the script ends at the fault message's key wait
    s.runMenus(static_cast<int>(Menu::FullSystem));
    for (std::size_t line = 0; line < c.says.size(); ++line)
      EXPECT_NE(s.text(13 + static_cast<int>(line), 9, 61).find(c.says[line]), std::string::npos)
          << s.text(13 + static_cast<int>(line), 9, 61);
    EXPECT_EQ(s.report("voll"), "alt\r\n");
  }
}

TEST(SystemReport, MissingReportDirectoryEndsTheRun) {
  SaveScenario s;
  fs::remove(s.drive.dir("erfindung"));
  s.save({"x"});
  EXPECT_TRUE(s.runMenus(static_cast<int>(Menu::FullSystem)));  // the closing screen ended it
}

}  // namespace
