#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "state/program_error.h"
#include "state/text_files.h"
#include "support/file_size_limit.h"
#include "support/fixture.h"

using namespace console;
using namespace core;
using namespace state;

namespace {

int errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramError& e) {
    return e.number;
  }
  return 0;
}

// Names that are no regular file are refused at once, never waited on.
TEST(TextFiles, SpecialFilesAreRefusedWithoutBlocking) {
  TempDrive drive;
  auto dir = drive.dir("erfindung");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink(drive.dir("samstag"), dir / "link");

  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "pipe", drive.dir("")); }), errors::kBadFileName);
  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "sub", drive.dir("")); }), errors::kBadFileName);
  EXPECT_EQ(errorOf([&] { ReportFile f(dir, "link", drive.dir("")); }), errors::kBadFileName);
}

// A text file to read that is no regular file counts as missing, whatever kind it is; none
// is waited on (/dev/zero would never end, a FIFO never gets a writer).
TEST(TextFiles, ReadingAnythingButARegularFileIsFileNotFound) {
  TempDrive drive;
  auto dir = drive.dir("samstag");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  std::filesystem::create_directory(dir / "directory");
  std::filesystem::create_symlink("/dev/zero", dir / "device");
  for (const char* name : {"fifo", "directory", "device", "missing"})
    EXPECT_EQ(errorOf([&] { readTextFile(dir / name); }), errors::kFileNotFound) << name;
}

TEST(TextFiles, AppendContinuesAtEndOfFileMark) {
  TempDrive drive;
  drive.file("samstag/1994", std::string(" 3 \r\n\x1a junk", 11));
  appendRecord(drive.dir("samstag") / "1994", " 7 \r\n");
  EXPECT_EQ(drive.read("samstag/1994"), " 3 \r\n 7 \r\n");
}

// A report continues at the first 1Ah; text written there replaces the mark and all after it.
TEST(ReportFiles, ContinueAtTheEndOfFileMark) {
  TempDrive drive;
  drive.file("erfindung/r", "alt\r\n\x1a" + std::string(40, 'x'));
  ReportFile file(drive.dir("erfindung"), "r", drive.dir(""));
  file.write("neu\r\n");
  file.write("mehr\r\n");
  file.close();
  EXPECT_EQ(drive.read("erfindung/r"), "alt\r\nneu\r\nmehr\r\n");
}

// A save whose first write fails leaves nothing behind: no new file, an old one byte for byte.
TEST(ReportFiles, AFailedFirstWriteLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    const char* before;  // nullptr: no file of that name
    std::size_t limit;
  };
  // clang-format off
  const Case cases[] = {
      {"new name, nothing can be written", nullptr, 0},
      {"new name, a short write", nullptr, 5},
      {"old report, nothing can be written", "alt\r\n", 0},
      {"old report with its mark", "alt\r\n\x1a" "danach\r\n", 0},
      {"old report with its mark, a short write over the mark", "alt\r\n\x1a" "danach\r\n", 20},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDrive drive;
    const auto file = drive.dir("erfindung") / "r";
    if (c.before) drive.file("erfindung/r", c.before);
    int error = 0;
    {
      ReportFile report(drive.dir("erfindung"), "r", drive.dir(""));
      FileSizeLimit limit(c.limit);
      error = errorOf([&] { report.write(std::string(100, 'n')); });
    }
    EXPECT_NE(error, 0);
    if (c.before)
      EXPECT_EQ(drive.read("erfindung/r"), c.before);
    else
      EXPECT_FALSE(std::filesystem::exists(file));
  }
}

// After some text of the report is in, a failing write is cut back to where it began.
TEST(ReportFiles, ALaterFailedWriteKeepsWhatWasWritten) {
  TempDrive drive;
  drive.file("erfindung/r", "alt\r\n\x1a");
  ReportFile report(drive.dir("erfindung"), "r", drive.dir(""));
  report.write("kopf\r\n");
  {
    FileSizeLimit limit(15);
    EXPECT_NE(errorOf([&] { report.write(std::string(100, 'n')); }), 0);
  }
  report.close();
  EXPECT_EQ(drive.read("erfindung/r"), "alt\r\nkopf\r\n");
}

}  // namespace
